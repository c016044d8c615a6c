#include "engine/flow/Waits.h"

#include "engine/core/RunState.h"
#include "engine/core/Time.h"

#include <map>

namespace Engine {
namespace {

struct Waiter {
    Resumer resumer;
    /// Lives in the coroutine's frame, so it is valid exactly while the resumer is waiting.
    Wait* wait;
};

struct Waiters {
    std::map<Wait::Phase, std::vector<Waiter>> byPhase;
};

Wait Deadline(double (*clock)(), double seconds)
{
    // Frame times are sums of fractions; without some slack a wait of exactly n frames would often take n + 1.
    constexpr double Slack = 1e-6;
    return {Wait::Phase::AfterUpdate, [clock, end = clock() + seconds - Slack, frame = Time::Frame()] {
                return Time::Frame() > frame && clock() >= end;
            }};
}

} // namespace

void Wait::await_suspend(Resumer resumer)
{
    RunState<Waiters>().byPhase[phase].push_back({resumer, this});
}

void Wait::await_resume() const
{
    if (error)
        std::rethrow_exception(error);
}

void Wait::Run(Phase phase)
{
    std::vector<Waiter>& waiters = RunState<Waiters>().byPhase[phase];
    for (Waiter& waiter : std::exchange(waiters, {})) {
        if (!waiter.resumer.IsWaiting())
            continue;

        bool hasEnded = true;
        try {
            hasEnded = waiter.wait->isOver();
        } catch (...) {
            waiter.wait->error = std::current_exception();
        }

        if (hasEnded)
            waiter.resumer.Resume();
        else
            waiters.push_back(waiter);
    }
}

Wait NextFrame()
{
    return Seconds(0);
}

Wait EndOfFrame()
{
    return {Wait::Phase::EndOfFrame, [] { return true; }};
}

Wait Seconds(double seconds)
{
    return Deadline(Time::Now, seconds);
}

Wait RealSeconds(double seconds)
{
    return Deadline(Time::Unscaled, seconds);
}

Wait Milliseconds(double milliseconds)
{
    return RealSeconds(milliseconds / 1000);
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Phase::AfterUpdate, std::move(condition)};
}

} // namespace Engine
