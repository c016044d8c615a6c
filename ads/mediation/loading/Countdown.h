#pragma once

#include <functional>
#include <memory>

namespace VNCore {
class ITimer;
class ITimerFactory;
} // namespace VNCore

namespace VNCore::Ads {

/// A timer in real seconds that expires once for each start and stops when it is destroyed.
class Countdown {
public:
    /// The callback may start or destroy the countdown.
    Countdown(ITimerFactory& timers, double seconds, std::function<void()> expired);
    Countdown(const Countdown&) = delete;
    ~Countdown();

    bool IsActive() const;
    /// Leaves a running countdown as it is.
    void Start();
    /// Yields whether it was running.
    bool Stop();

private:
    std::shared_ptr<ITimer> timer;
};

} // namespace VNCore::Ads
