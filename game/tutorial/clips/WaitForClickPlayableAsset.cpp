/*
 * Holds the timeline until the player presses something, then lets it go on and reports the clip's
 * action. OnPlay starts a coroutine that holds, polls the input and releases.
 */
#include "game/tutorial/clips/WaitForClickPlayableAsset.h"

#include "engine/device/Input.h"
#include "game/tutorial/clips/HoldingBehaviour.h"

namespace Zarvex::Onboarding {
namespace {

struct WaitForClickPlayableBehaviour : HoldingBehaviour {
    WaitForClickPlayableBehaviour(Timeline& held, OnboardingActions action)
        : HoldingBehaviour(held), AnalyticsAction(action)
    {
    }

    void OnPlay() override
    {
        // The flag is set before the wait begins, so a second OnPlay neither starts a second wait
        // nor holds again after the click.
        if (!std::exchange(wasTriggered, true))
            WaitForClick();
    }

    Task<> WaitForClick()
    {
        Hold();
        // Tested every frame, since a mouse click may last no longer.
        co_await Until(Input::IsAnythingHeld);
        ReleaseAndReport(AnalyticsAction);
    }

    const OnboardingActions AnalyticsAction;
    bool wasTriggered = false;
};

} // namespace

std::unique_ptr<ClipBehaviour> WaitForClickPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<WaitForClickPlayableBehaviour>(timeline, analyticsAction);
}

} // namespace Zarvex::Onboarding
