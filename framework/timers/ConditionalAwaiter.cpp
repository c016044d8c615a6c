/*
 * Polls a check through Until, but asks it again only once the delay has passed.
 */
#include "framework/timers/ConditionalAwaiter.h"

namespace AsyncTools {

static std::function<bool()> Throttled(std::function<bool()> check, int delay)
{
    return [check = std::move(check), delay, pause = std::optional<Wait>()]() mutable {
        // No pause exists at the first poll, so that one asks at once.
        if (pause && !pause->await_ready())
            return false;
        pause = Milliseconds(delay);
        return check();
    };
}

ConditionalAwaiter::ConditionalAwaiter(IsDoneCheck isDoneCheck, int doneCheckDelay)
    : Wait(Until(Throttled(std::move(isDoneCheck), doneCheckDelay)))
{
}

} // namespace AsyncTools
