/*
 * Keeps the tutorial's progress in the preferences under two keys, so that separate short-lived
 * objects see the same state.
 */
#include "game/core/onboarding/OnboardingDAO.h"

#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/player/PlayerPrefsConstants.h"

namespace Zarvex::Onboarding {

using namespace PlayerPrefsConstants;

bool OnboardingDAO::HasFinishedOnboarding() const
{
    return VNPlayerPrefs::Read(HAS_SHOWN_TUTORIAL, false);
}

OnboardingSteps OnboardingDAO::GetCurrentStep() const
{
    return VNPlayerPrefs::Read(CURRENT_TUTORIAL_STEP, OnboardingSteps::FirstAuction);
}

void OnboardingDAO::SetCurrentStep(OnboardingSteps step) const
{
    VNPlayerPrefs::Set(CURRENT_TUTORIAL_STEP, step);
}

void OnboardingDAO::FinishOnboarding() const
{
    if (HasFinishedOnboarding())
        return;
    // Stored before the signal goes out, so that a handler asking HasFinishedOnboarding gets true
    // and a nested call returns at the check above.
    VNPlayerPrefs::Set(HAS_SHOWN_TUTORIAL, true);
    if (const auto dispatcher = GameServices::GetService<SignalDispatcher>())
        dispatcher->Dispatch(OnOnboardingFinishedSignal());
}

} // namespace Zarvex::Onboarding
