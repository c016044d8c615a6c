/*
 * Ends an owner's lifetime first and its coroutines second, so the lifetime has expired when they
 * are cancelled.
 */
#include "engine/core/Owner.h"

#include "engine/flow/Task.h"

namespace Engine {

void Owner::StopAllRoutines()
{
    // The list is emptied first, so changes to it during cancelling leave the loop intact.
    for (const auto& routine : std::exchange(routines, {})) {
        if (const auto state = routine.lock())
            state->Cancel();
    }
}

void Owner::EndLifetime()
{
    life.reset();
    StopAllRoutines();
}

} // namespace Engine
