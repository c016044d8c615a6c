#pragma once

#include "framework/timers/ITimer.h"
#include "framework/timers/VNWait.h"

namespace VNCore {

/// Runs an action after each period of real time, at most once a frame.
class VNStopWatch final : public VNWait, public ITimer {
public:
    static constexpr int Endless = -1;

    VNStopWatch(const Owner* host, float time, std::function<void()> callback, int repetitions);

    bool IsActive() const override { return IsRunning(); }
    void Start() override;
    void Reset() override;
    void Stop() override { VNWait::Stop(); }

    int CurrentRepetition() const { return currentRepetition; }
    int RepetitionsCount() const { return repetitionsCount; }
    bool InfiniteRepetitions() const { return repetitionsCount == Endless; }
    float RemainingTime() const { return remainingTime; }
    /// How much of the current period has passed, from 0 to about 1.
    float Progression() const { return totalTime > 0 ? (totalTime - remainingTime) / totalTime : 1; }

private:
    void Advance() override;
    void Refuse(std::string_view reason) const override;
    bool HasPeriodsLeft() const { return InfiniteRepetitions() || currentRepetition < repetitionsCount; }

    float totalTime;
    float remainingTime;
    int repetitionsCount;
    int currentRepetition = 0;
};

} // namespace VNCore
