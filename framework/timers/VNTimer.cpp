/*
 * Builds stopwatches and condition watchers without a host, so they end by themselves or when
 * stopped, and starts them before handing them out. CreateTimer is the exception: its endless
 * timer stays idle until the caller starts it.
 */
#include "framework/timers/VNTimer.h"

#include "engine/core/RunState.h"

namespace VNCore {

std::shared_ptr<ITimerFactory> VNTimer::Instance()
{
    struct Shared {
        std::shared_ptr<ITimerFactory> factory = std::make_shared<VNTimer>();
    };
    return RunState<Shared>().factory;
}

std::shared_ptr<VNStopWatch> VNTimer::RunWithDelay(float time, Action callback, int repetitions)
{
    auto stopWatch = std::make_shared<VNStopWatch>(nullptr, time, std::move(callback), repetitions);
    stopWatch->Start();
    return stopWatch;
}

std::shared_ptr<VNConditionWatcher> VNTimer::RunWhenCondition(Condition condition, Action callback)
{
    auto watcher = std::make_shared<VNConditionWatcher>(nullptr, std::move(condition), std::move(callback));
    watcher->Start();
    return watcher;
}

std::shared_ptr<VNConditionWatcher> VNTimer::RunWhenConditionOrTimeout(Condition condition, Action callback,
                                                                       float timeout)
{
    // An empty condition goes on as null so that the watcher logs its refusal. Wrapped in the
    // lambda below it would pass that check and throw when called.
    if (!condition)
        return RunWhenCondition(nullptr, std::move(callback));

    // The time limit is a stopwatch without an action that the condition polls. The lambda holds
    // its handle, and the limit counts as reached once the stopwatch is no longer active.
    const auto limit = RunWithDelay(timeout, nullptr);
    return RunWhenCondition([condition = std::move(condition), limit] { return condition() || !limit->IsActive(); },
                            std::move(callback));
}

void VNTimer::RunAsync(Action callback)
{
    RunWithDelay(0, std::move(callback));
}

std::shared_ptr<ITimer> VNTimer::CreateTimer(float timeInSeconds, Action callback)
{
    auto stopWatch = std::make_shared<VNStopWatch>(nullptr, timeInSeconds, std::move(callback), VNStopWatch::Endless);
    // Start clears this flag again.
    stopWatch->Paused = true;
    return stopWatch;
}

} // namespace VNCore
