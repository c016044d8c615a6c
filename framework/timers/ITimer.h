#pragma once

#include <functional>
#include <memory>

namespace VNCore {

/// A periodic timer that can be started again.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual bool IsActive() const = 0;
    virtual void Start() = 0;
    /// Begins the first period again; does nothing while the timer is idle.
    virtual void Reset() = 0;
    virtual void Stop() = 0;
};

/// Hands out timers.
class ITimerFactory {
public:
    virtual ~ITimerFactory() = default;

    /// An endless timer that has not started.
    virtual std::shared_ptr<ITimer> CreateTimer(float timeInSeconds, std::function<void()> callback) = 0;
};

} // namespace VNCore
