#pragma once

#include "framework/VNCore.h"

#include <functional>

namespace VNCore {

/// Base of the waits that advance at the end of each frame. It lives in a shared_ptr, keeps itself alive while it
/// runs, and may be stopped, restarted or dropped by its own action. Misuse is logged, never thrown.
class VNWait : public std::enable_shared_from_this<VNWait> {
public:
    virtual ~VNWait() = default;

    bool IsRunning() const { return isRunning; }

    virtual void Start();
    void Pause();
    void Resume();
    void Stop();
    void Kill() { Stop(); }

    /// While this is set the wait makes no progress.
    bool Paused = false;

protected:
    /// The wait ends with its host, if it has one.
    VNWait(const Owner* host, std::function<void()> action);

    virtual void Advance() = 0;
    virtual void Refuse(std::string_view reason) const = 0;

    /// False when the action stopped this run.
    bool RunAction();
    void Finish();

private:
    Task<> WaitAndDo(int run);

    std::optional<Lifetime> hostLifetime;
    std::function<void()> actionToRun;
    bool isRunning = false;
    /// Changes when a run ends, which tells that run's routine to leave.
    int currentRun = 0;
};

/// Runs an action once, when a condition holds.
class VNConditionWatcher final : public VNWait {
public:
    using ConditionCheckCallback = std::function<bool()>;

    VNConditionWatcher(const Owner* host, ConditionCheckCallback condition, std::function<void()> callback);

    /// Logs an error and stays idle without a condition or a callback.
    void Start() override;

private:
    void Advance() override;
    void Refuse(std::string_view reason) const override;

    ConditionCheckCallback conditionCheck;
    bool hasCallback;
};

} // namespace VNCore
