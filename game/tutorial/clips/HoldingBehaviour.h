#pragma once

#include "engine/animation/Timeline.h"
#include "game/core/Zarvex.h"
#include "game/core/onboarding/OnboardingAnalytics.h"

namespace Zarvex::Onboarding {

/// Base of the clip behaviours that stop their timeline until the player has done something.
class HoldingBehaviour : public ClipBehaviour {
public:
    explicit HoldingBehaviour(Timeline& held) : timeline(held) {}

protected:
    void Hold() { timeline.SetSpeed(0); }
    void Release() { timeline.SetSpeed(1); }

    void ReleaseAndReport(OnboardingActions action)
    {
        Release();
        OnboardingAnalytics::TriggerAction(action);
    }

    /// It owns this behaviour, and so outlives it.
    Timeline& timeline;
    const std::shared_ptr<SignalDispatcher> dispatcher = GameServices::GetService<SignalDispatcher>();
};

} // namespace Zarvex::Onboarding
