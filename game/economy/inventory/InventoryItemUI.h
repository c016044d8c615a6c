#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/core/Zarvex.h"
#include "game/core/player/ItemData.h"

namespace Zarvex {

/// One item of the player's inventory, on a button: its picture, price, selling time, quality and rarity.
class InventoryItemUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* priceTxt MEMBER priceTxt REQUIRED)
    Q_PROPERTY(Engine::Label* pawnTimerTxt MEMBER pawnTimerTxt REQUIRED)
    Q_PROPERTY(Engine::Picture* thumbnailImage MEMBER thumbnailImage REQUIRED)
    Q_PROPERTY(Engine::Animator* rarityAnimator MEMBER rarityAnimator REQUIRED)
    Q_PROPERTY(Engine::Animator* qualityAnimator MEMBER qualityAnimator REQUIRED)
    /// Carries a TextLocalize.
    Q_PROPERTY(Engine::Label* rarityText MEMBER rarityText REQUIRED)

public:
    /// The cell destroys itself when the item is unknown.
    Task<> Init(ItemData itemData);

    /// The largest unit alone, rounded down: "25h", "10m" or "45s".
    static std::string PawnTimerText(double seconds);

    std::string ItemId;
    ItemQualityState ItemState = ItemQualityState::WORN;
    Event<InventoryItemUI*> OnButtonClicked;

private:
    void Awake() override;

    void OnClickButton();

    QPointer<Label> priceTxt;
    QPointer<Label> pawnTimerTxt;
    QPointer<Picture> thumbnailImage;
    QPointer<Animator> rarityAnimator;
    QPointer<Animator> qualityAnimator;
    QPointer<Label> rarityText;
};

} // namespace Zarvex
