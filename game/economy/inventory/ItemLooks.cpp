/*
 * Names the animator trigger for a quality state, and sets triggers on animators that may not be
 * active yet.
 */
#include "game/economy/inventory/ItemLooks.h"

#include "framework/timers/ConditionalAwaiter.h"

namespace Zarvex {

std::string QualityTrigger(ItemQualityState state)
{
    return state == ItemQualityState::OLD ? "Old" : state == ItemQualityState::WORN ? "Worn" : "New";
}

Task<> TriggerWhenEnabled(QPointer<Animator> animator, std::string trigger)
{
    // A destroyed animator ends the wait too, which would otherwise never finish; hence the second
    // check below.
    co_await ConditionalAwaiter([animator] { return !animator || animator->IsActiveAndEnabled(); });
    if (animator)
        animator->SetTrigger(trigger);
}

} // namespace Zarvex
