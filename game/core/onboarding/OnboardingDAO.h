#pragma once

#include "framework/text/EnumNames.h"
#include "game/core/Zarvex.h"

namespace Zarvex::Onboarding {

enum class OnboardingSteps { FirstAuction = 0, PawnShop = 1, SecondAuction = 2 };

inline EnumNames<OnboardingSteps> NamesOf(OnboardingSteps)
{
    return {"FirstAuction", "PawnShop", "SecondAuction"};
}

/// The pawn shop lesson has reached its end.
struct OnPawnShopOnboardingFinishSignal : Signal {};

/// The tutorial has just been marked finished, in a lobby that may have been up since it began.
struct OnOnboardingFinishedSignal : Signal {};

/// How far the player has come through the tutorial, kept in the preferences: `OnboardingDAO().GetCurrentStep()`.
class OnboardingDAO {
public:
    bool HasFinishedOnboarding() const;
    /// The step to run next, as it is stored: it may be none of the three.
    OnboardingSteps GetCurrentStep() const;
    void SetCurrentStep(OnboardingSteps step) const;
    /// Dispatches `OnOnboardingFinishedSignal` the first time.
    void FinishOnboarding() const;
};

} // namespace Zarvex::Onboarding
