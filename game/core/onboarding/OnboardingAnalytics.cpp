/*
 * Sends one analytics event for a tutorial action, with the enum's number, its name and the
 * version, and drops an action that has no name.
 */
#include "game/core/onboarding/OnboardingAnalytics.h"

#include "game/core/Zarvex.h"
#include "modules/analytics/VNAnalytics.h"

#include <QMetaEnum>

namespace Zarvex::Onboarding {

void OnboardingAnalytics::LogAction(OnboardingActions action, bool optional)
{
    // The key is null for a number that no enumerator has, such as 20, so the check below must
    // come before name goes into the event.
    const char* name = QMetaEnum::fromType<OnboardingActions>().valueToKey(action);
    if (action == OnboardingActions::Unassigned || !name) {
        Log::Error("Trying to log an unassigned Onboarding Action!");
        return;
    }

    VNAnalytics::Instance()->SendEvent("onboarding_step_finished", {{"step_number", int(action)},
                                                                    {"step_name", name},
                                                                    {"optional", optional},
                                                                    {"onboarding_version", ONBOARDING_VERSION}});
}

} // namespace Zarvex::Onboarding
