#pragma once

#include "engine/animation/TimelineClip.h"
#include "game/core/Zarvex.h"
#include "game/core/onboarding/OnboardingAnalytics.h"

namespace Zarvex::Onboarding {

/// Holds until the screen is touched or a key is pressed, and reports that as an action.
class WaitForClickPlayableAsset : public Engine::TimelineClip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zarvex::Onboarding::OnboardingAction::OnboardingActions analyticsAction MEMBER analyticsAction)

public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Timeline& timeline) override;

    OnboardingActions analyticsAction = OnboardingActions::Unassigned;
};

} // namespace Zarvex::Onboarding
