/*
 * Keeps the pawn shop lesson in step with the player: its clips hold the timeline, listen for the
 * shop's signals and let go when the awaited one comes. Listeners are added when a clip starts and
 * removed before it releases, because the clips share one timeline speed and a late release would
 * end another clip's hold. The hurry clip also watches whether hurrying is still possible and
 * gives up when it is not. The last clip pauses the timeline and dispatches the finish signal.
 */
#include "game/tutorial/clips/PawnShopClips.h"

#include "game/core/onboarding/OnboardingDAO.h"
#include "game/economy/pawnshop/HurryAdPopups.h"
#include "game/economy/pawnshop/PawnShopSignals.h"
#include "game/economy/pawnshop/PawnShopUI.h"
#include "game/tutorial/clips/HoldingBehaviour.h"

namespace Zarvex::Onboarding {
namespace {

struct PlayerSellBehaviour : HoldingBehaviour {
    PlayerSellBehaviour(Timeline& held, bool allItems) : HoldingBehaviour(held), AllItems(allItems) {}

    void OnPlay() override
    {
        Hold();
        dispatcher->AddListener<OnPawnShopSellItemSignal>(this, &PlayerSellBehaviour::PawnShopSellItem);
    }

    void PawnShopSellItem(const OnPawnShopSellItemSignal& signal)
    {
        // With AllItems a signal whose AllRepositoryItems is false is passed over and the listener
        // stays; without it the first sale of either kind ends the hold.
        if (AllItems && !signal.AllRepositoryItems)
            return;
        // Once removed, the listener cannot report a later sale as the same step again.
        dispatcher->RemoveListener<OnPawnShopSellItemSignal>(this, &PlayerSellBehaviour::PawnShopSellItem);
        ReleaseAndReport(AllItems ? OnboardingActions::AddAllPawnShopItems : OnboardingActions::AddPawnShopItem);
    }

    const bool AllItems;
};

struct PlayerClaimBehaviour : HoldingBehaviour {
    PlayerClaimBehaviour(Timeline& held, bool claimAll) : HoldingBehaviour(held), ClaimAll(claimAll) {}

    void OnPlay() override
    {
        Hold();
        dispatcher->AddListener<OnPawnShopClaimItemSignal>(this, &PlayerClaimBehaviour::PawnShopClaimItem);
    }

    void PawnShopClaimItem(const OnPawnShopClaimItemSignal& signal)
    {
        // The same filter as for sales: a clip with ClaimAll ignores single claims, one without it
        // accepts both kinds.
        if (ClaimAll && !signal.ClaimAll)
            return;
        dispatcher->RemoveListener<OnPawnShopClaimItemSignal>(this, &PlayerClaimBehaviour::PawnShopClaimItem);
        ReleaseAndReport(ClaimAll ? OnboardingActions::ClaimAll : OnboardingActions::ClaimItem);
    }

    const bool ClaimAll;
};

/// Whether the player can still hurry a sale, or close the confirmation of having done so.
Task<bool> IsHurryAhead()
{
    if (!PawnShopUI::IsHurryOffered())
        co_return false;
    // An open confirmation counts even when no timer runs any more, since it can still be closed.
    if (Scenes::IsLoadedOrLoading(HurryAdConfirmationPopup::SceneName))
        co_return true;

    const auto shop = GameServices::GetService<IPawnShopController>();
    // Without a shop controller the answer is false, and the hold is given up.
    co_return shop&& co_await shop->Model()->HasRunningTimers();
}

struct PlayerHurryBehaviour : HoldingBehaviour {
    PlayerHurryBehaviour(Timeline& held, bool button, bool popup) : HoldingBehaviour(held), Button(button), Popup(popup)
    {
    }

    void OnPlay() override
    {
        // Without the switch the screen has no hurry button, and nothing would ever let go.
        if ((!Button && !Popup) || !PawnShopUI::IsHurryOffered())
            return;

        Hold();
        if (Button)
            dispatcher->AddListener<OnPawnShopHurrySignal>(this, &PlayerHurryBehaviour::PawnShopHurry);
        if (Popup)
            dispatcher->AddListener<OnPawnShopHurryPopupDemissSignal>(this, &PlayerHurryBehaviour::PawnShopHurry);
        // Comes last: if its first check fails it stops listening at once, and listeners added
        // after that would stay.
        GiveUpWhenPointless();
    }

    void PawnShopHurry()
    {
        // Ends GiveUpWhenPointless, which would otherwise find no hurry ahead in some later frame
        // and release the timeline while another clip holds it.
        StopAllRoutines();
        StopListening();
        // With both flags set either signal ends the hold and is reported as HurryTimers;
        // HurryTimersPopup is reported for popup alone.
        ReleaseAndReport(Button ? OnboardingActions::HurryTimers : OnboardingActions::HurryTimersPopup);
    }

    // The button goes dead when the sales end while the player hesitates, and the switch may go off.
    Task<> GiveUpWhenPointless()
    {
        while (co_await IsHurryAhead())
            co_await NextFrame();
        StopListening();
        // Giving up lets the timeline go on but reports no action, as the player has done nothing.
        Release();
    }

    void StopListening()
    {
        dispatcher->RemoveListener<OnPawnShopHurrySignal>(this, &PlayerHurryBehaviour::PawnShopHurry);
        dispatcher->RemoveListener<OnPawnShopHurryPopupDemissSignal>(this, &PlayerHurryBehaviour::PawnShopHurry);
    }

    const bool Button;
    const bool Popup;
};

struct PawnShopOnboardingFinishedBehaviour : HoldingBehaviour {
    using HoldingBehaviour::HoldingBehaviour;

    void OnPlay() override
    {
        // A real pause, where the other clips set the speed to 0, and nothing here resumes it. It
        // comes before the signal, so listeners find the timeline already paused.
        timeline.Pause();
        dispatcher->Dispatch<OnPawnShopOnboardingFinishSignal>();
    }
};

} // namespace

std::unique_ptr<ClipBehaviour> PlayerSellPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<PlayerSellBehaviour>(timeline, allItems);
}

std::unique_ptr<ClipBehaviour> PlayerClaimPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<PlayerClaimBehaviour>(timeline, claimAll);
}

std::unique_ptr<ClipBehaviour> PlayerHurryPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<PlayerHurryBehaviour>(timeline, button, popup);
}

std::unique_ptr<ClipBehaviour> PawnShopOnboardingFinishedPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<PawnShopOnboardingFinishedBehaviour>(timeline);
}

} // namespace Zarvex::Onboarding
