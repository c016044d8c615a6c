/*
 * Shows a card for each collected item and queues a box animation with it, then plays the result
 * once the lot is emptied. Finds can come faster than the animations, so a single loop drains the
 * queue at a fixed pace. The end of the lot raises collectFinished, which stops that loop and
 * leaves the animator to the results.
 */
#include "game/auction/screens/collect/CollectUI.h"

#include "game/auction/screens/collect/ItemCollectUi.h"
#include "game/core/text/Text.h"

namespace Zarvex {

constexpr float CardSeconds = 3;
constexpr float VerdictDelay = 2;
constexpr int BoxAnimations = 4;
/// A step of the queue that plays nothing, so that a burst of finds starts after a beat.
constexpr std::string_view Rest = "wait";

void CollectUI::OnEnable()
{
    animationQueue.clear();
    // Both flags must fall here: a loop that was cut short leaves playingCollectAnimation set, and
    // no new loop would start.
    playingCollectAnimation = collectFinished = false;
    ListenWhileEnabled<OnCollectItemSignal>(this, &CollectUI::OnItemCollected);
    ListenWhileEnabled<OnLotCollectAll>(this, &CollectUI::OnLotCollected);
}

void CollectUI::OnItemCollected(const OnCollectItemSignal& signal)
{
    ++collectedItems;
    ItemCollectUi* card = Instantiate<ItemCollectUi>(itemCard, Object());
    card->Object().SetPosition(signal.ScreenPosition);
    card->Object().Destroy(CardSeconds);
    card->ConfigItem(signal.Item);
    // The count picks the trigger and stops at the last one: the first find gives box01, the
    // fourth and all later ones box04.
    PlayCollectAnimation(fmt::format("box{:02}", std::min(collectedItems, BoxAnimations)));
}

Task<> CollectUI::PlayCollectAnimation(std::string animation)
{
    // The first find makes the queue wait, box01. The loop spends one interval on the rest, then
    // triggers box01.
    if (animationQueue.empty())
        animationQueue.emplace_back(Rest);
    animationQueue.push_back(std::move(animation));
    // Only one loop runs at a time. Later calls just add to the queue, and the running loop picks
    // their entries up.
    if (std::exchange(playingCollectAnimation, true))
        co_return;

    while (!animationQueue.empty()) {
        // Tested after every wait, so that no box trigger follows the results trigger.
        if (collectFinished)
            co_return;
        if (animationQueue.front() != Rest)
            animator->SetTrigger(animationQueue.front());
        animationQueue.pop_front();
        co_await Seconds(secondsBetweenBoxes);
    }
    playingCollectAnimation = false;
}

Task<> CollectUI::OnLotCollected(OnLotCollectAll signal)
{
    collectFinished = true;
    animator->SetTrigger("results");
    resultAnimationEstimatedValueText->SetText(MoneyText(Room().GetLotPrice(signal.LotIndex), MoneyStyle::Spaced));
    resultAnimationPaidText->SetText(MoneyText(Room().GetLotBidValue(signal.LotIndex), MoneyStyle::Spaced));

    // Read before the wait, so the verdict does not need the auction to be still running two
    // seconds later; Room throws without one.
    const int profit = Room().GetLotProfit(signal.LotIndex);
    co_await Seconds(VerdictDelay);
    // Breaking even plays neither verdict.
    if (profit != 0)
        profit > 0 ? TriggerProfit() : TriggerLoss();
}

} // namespace Zarvex
