#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/economy/pawnshop/PawnShopRecords.h"

namespace Zarvex {

/// One slot of the pawn shop, on a button: empty, counting a sale down, or ready to be claimed.
class SlotButtonUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* thumbnailImage MEMBER thumbnailImage REQUIRED)
    Q_PROPERTY(Engine::Label* timerText MEMBER timerText REQUIRED)

public:
    /// The path is the thumbnail's.
    void SetItem(const std::string& itemId, ItemQualityState itemState, const std::string& path);
    void SetTimer(SellTimer status);
    void StopTimer();
    void SetClaim();
    void SetClaim(const std::string& path);
    void SetCollect();
    void Reset();

    bool IsTimerSet() const { return countdown.IsRunning(); }
    /// "1:05" for hours and minutes or minutes and seconds, "05" for seconds alone, and nothing for less.
    static std::string CountdownText(TimeSpan remaining);

    std::string ItemId;
    ItemQualityState ItemState = ItemQualityState::WORN;
    std::string timerId;

    Event<SlotButtonUI*> OnButtonClicked;
    Event<SlotButtonUI*, SellTimer> OnFinishTimer;

private:
    void Awake() override;
    void OnButtonClick() { OnButtonClicked.Raise(this); }
    Task<> CountDown(SellTimer status);

    QPointer<Picture> thumbnailImage;
    QPointer<Label> timerText;
    QPointer<Animator> animator;
    Task<> countdown;
};

} // namespace Zarvex
