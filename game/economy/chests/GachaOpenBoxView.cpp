#include "game/economy/chests/GachaOpenBoxView.h"

#include "engine/device/Input.h"
#include "framework/timers/ConditionalAwaiter.h"
#include "game/core/flow/ILobby.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/ProgressionModel.h"

namespace Zarvex::Gacha {

namespace {

class GachaWaitForClickPlayableBehaviour : public ClipBehaviour {
public:
    GachaWaitForClickPlayableBehaviour(Timeline& playing, GachaOpenBoxView* view) : timeline(playing), openBoxView(view)
    {
    }

private:
    void OnPlay() override
    {
        if (!std::exchange(wasTriggered, true) && openBoxView && openBoxView->WaitingUserInput())
            WaitForClick();
    }

    Task<> WaitForClick()
    {
        timeline.SetSpeed(0);
        // Tested every frame, since a click of the mouse can be shorter than the usual 100 ms.
        co_await Until(Input::IsAnythingHeld);
        timeline.SetSpeed(1);
    }

    Timeline& timeline;
    QPointer<GachaOpenBoxView> openBoxView;
    bool wasTriggered = false;
};

} // namespace

std::unique_ptr<ClipBehaviour> GachaWaitForClickPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<GachaWaitForClickPlayableBehaviour>(timeline, gachaOpenBoxView);
}

void GachaOpenBoxView::Awake()
{
    GameServices::GetService<SignalDispatcher>()->AddListener<GachaOpenBoxSignal>(this, &GachaOpenBoxView::OpenBox);
}

Task<> GachaOpenBoxView::OpenBox(GachaOpenBoxSignal signal)
{
    currentRewardCard = 0;
    waitingUserInput = true;
    rewards = std::move(signal.Rewards);

    PrepareRewardCard();
    co_await PlayThrough(beginPlayableDirector);
    while (PrepareRewardCard())
        co_await PlayThrough(middlePlayableDirector);
    PrepareFinalCards();
    co_await PlayThrough(endPlayableDirector);

    // The answer's total is as old as the answer: a sale claimed while the rewards were on show has paid since, and
    // the currency model, which took that total when the chest opened, knows of it.
    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    for (const auto& reward : rewards.gachaRewards) {
        if (reward.rewardId == CurrencyAmounts::SoftTrophiesString)
            dispatcher->Dispatch(OnUpdateProgression());
        if (reward.rewardId == CurrencyAmounts::SoftCurrencyString)
            AnnounceSoftCurrency();
    }
    if (ILobby* lobby = ILobby::GetInstance())
        lobby->CloseGachaOpenScene();
}

Task<> GachaOpenBoxView::PlayThrough(QPointer<Timeline> timeline)
{
    timeline->Play();
    co_await ConditionalAwaiter([timeline] { return timeline->CurrentTime() >= timeline->Duration(); });
}

bool GachaOpenBoxView::PrepareRewardCard()
{
    if (currentRewardCard >= rewards.gachaRewards.size())
        return false;
    UpdateRewardCard(rewards.gachaRewards[currentRewardCard++], *rewardCard);
    return true;
}

void GachaOpenBoxView::PrepareFinalCards()
{
    for (const auto& reward : rewards.gachaRewards)
        UpdateRewardCard(reward, *Instantiate<GachaRewardCard>(cardTemplate, earningGrid));
}

void GachaOpenBoxView::UpdateRewardCard(const GachaApiClient::GachaRewardResponse& reward, GachaRewardCard& card)
{
    // An amount that is no number reads as 0, rather than leaving the player in a reveal that never ends.
    const int amount = QByteArray::fromStdString(reward.amount).toInt();
    if (reward.rewardId == CurrencyAmounts::SoftCurrencyString)
        card.SetupHasSoftCurrency(amount);
    if (reward.rewardId == CurrencyAmounts::SoftHardCurrencyString)
        card.SetupHasHardCurrency(amount);
    if (reward.rewardId == CurrencyAmounts::SoftTrophiesString)
        card.SetupHasTrophies(amount);
    if (reward.rewardType == "item")
        card.SetupHasItem(reward.rewardId);
}

} // namespace Zarvex::Gacha
