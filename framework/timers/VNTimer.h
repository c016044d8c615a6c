#pragma once

#include "framework/timers/VNStopWatch.h"

namespace VNCore {

/// Starts delays and condition waits on real time. They run on whether or not their handle is kept, so a callback
/// that refers to an Owner goes through its Guard.
class VNTimer final : public ITimerFactory {
public:
    using Action = std::function<void()>;
    using Condition = VNConditionWatcher::ConditionCheckCallback;

    static std::shared_ptr<ITimerFactory> Instance();

    /// A delay of 0 ends with the current frame.
    static std::shared_ptr<VNStopWatch> RunWithDelay(float time, Action callback, int repetitions = 1);
    /// The condition is first tested at the end of the current frame.
    static std::shared_ptr<VNConditionWatcher> RunWhenCondition(Condition condition, Action callback);
    static std::shared_ptr<VNConditionWatcher> RunWhenConditionOrTimeout(Condition condition, Action callback,
                                                                         float timeout);
    /// Runs the callback at the end of the current frame.
    static void RunAsync(Action callback);

    std::shared_ptr<ITimer> CreateTimer(float timeInSeconds, Action callback) override;
};

} // namespace VNCore
