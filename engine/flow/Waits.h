#pragma once

#include "engine/flow/Task.h"

#include <functional>

namespace Engine {

/// Something for a coroutine to co_await, tested once a frame.
class Wait {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    Wait(Phase testedIn, std::function<bool()> condition) : phase(testedIn), isOver(std::move(condition)) {}

    bool await_ready() const { return phase == Phase::AfterUpdate && isOver(); }
    void await_suspend(Resumer resumer);
    void await_resume() const;

    /// Resumes the coroutines whose wait is over. The frame loop calls it.
    static void Run(Phase phase);

private:
    Phase phase;
    std::function<bool()> isOver;
    std::exception_ptr error;
};

Wait NextFrame();
/// The end of this frame; at the end of a frame, the end of the next.
Wait EndOfFrame();
/// Game time, and at least until the next frame.
Wait Seconds(double seconds);
/// Real time, whatever the time scale, and at least until the next frame.
Wait RealSeconds(double seconds);
Wait Milliseconds(double milliseconds);
/// Does not wait when the condition already holds.
Wait Until(std::function<bool()> condition);

} // namespace Engine
