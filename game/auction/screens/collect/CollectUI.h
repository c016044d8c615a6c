/*
 * Declares the collect screen, which passes the lot's header on to LotOwnerCollectUI and runs the
 * finds and the result itself. Signal handlers feed a queue of animator triggers, and two flags
 * tell its draining loop whether it is already running and whether it must stop.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "game/auction/screens/collect/LotOwnerCollectUI.h"

#include <deque>

namespace Zarvex {

/// The screen over a lot that the player empties: a card for each find, and then the reckoning.
class CollectUI : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zarvex::LotOwnerCollectUI* lotOwnerCollectUi MEMBER lotOwnerCollectUi REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Engine::Label* resultAnimationEstimatedValueText MEMBER resultAnimationEstimatedValueText REQUIRED)
    Q_PROPERTY(Engine::Label* resultAnimationPaidText MEMBER resultAnimationPaidText REQUIRED)
    Q_PROPERTY(QQmlComponent* itemCard MEMBER itemCard REQUIRED)
    Q_PROPERTY(float secondsBetweenBoxes MEMBER secondsBetweenBoxes)

public:
    // Fills in the header only; the finds and the result arrive through signals.
    void InitCollectUI(int lotIndex) { lotOwnerCollectUi->UpdateResults(lotIndex); }

private:
    void OnEnable() override;

    void OnItemCollected(const OnCollectItemSignal& signal);
    // Parameters of these coroutines are taken by value, so they live in the coroutine's frame and
    // outlast the caller's own.
    Task<> PlayCollectAnimation(std::string animation);
    Task<> OnLotCollected(OnLotCollectAll signal);
    void TriggerProfit() { animator->SetTrigger("profit"); }
    void TriggerLoss() { animator->SetTrigger("loss"); }

    QPointer<LotOwnerCollectUI> lotOwnerCollectUi;
    QPointer<Animator> animator;
    QPointer<Label> resultAnimationEstimatedValueText;
    QPointer<Label> resultAnimationPaidText;
    QPointer<Template> itemCard;
    // The pause after each queue step, the rest included: with 0.2 the first box animation starts
    // 0.2 seconds after its find.
    float secondsBetweenBoxes = 0.2f;

    // Counts every find, also beyond the number of box animations.
    int collectedItems = 0;
    // Triggers still to be played, oldest at the front.
    std::deque<std::string> animationQueue;
    // True while a loop owns the queue; a loop stopped by collectFinished leaves it true until
    // OnEnable.
    bool playingCollectAnimation = false;
    bool collectFinished = false;
};

} // namespace Zarvex
