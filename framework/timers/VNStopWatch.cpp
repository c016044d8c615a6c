/*
 * Counts periods of unscaled time down at the end of each frame and runs the action when one is
 * used up, until the repetitions are spent. VNWait drives it by calling Advance, while Start and
 * Reset set the two counters that Advance works on.
 */
#include "framework/timers/VNStopWatch.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

VNStopWatch::VNStopWatch(const Owner* host, float time, std::function<void()> callback, int repetitions)
    : VNWait(host, std::move(callback)), totalTime(time), remainingTime(time), repetitionsCount(repetitions)
{
}

void VNStopWatch::Start()
{
    // Read before VNWait::Start, which sets the running flag. A watch that is already running gets
    // the logged refusal and loses its pause, but keeps its remaining time and count.
    const bool wasIdle = !IsRunning();
    VNWait::Start();
    Paused = false;
    if (wasIdle)
        Reset();
}

void VNStopWatch::Reset()
{
    if (!IsRunning())
        return;
    currentRepetition = 0;
    remainingTime = totalTime;
}

void VNStopWatch::Advance()
{
    if (remainingTime <= 0 && HasPeriodsLeft()) {
        // An action that stops or restarts the watch has ended this run, so the counters may
        // already belong to the next one and must not be touched.
        if (!RunAction())
            return;
        // The last frame's overshoot is dropped, so no period is shorter than asked.
        remainingTime = totalTime;
        ++currentRepetition;
    }

    // Checked after the count goes up, so the last repetition ends the watch in the frame that
    // fired it. With 0 repetitions the first frame ends it without firing.
    if (!HasPeriodsLeft())
        Finish();
    else if (!Paused)
        remainingTime -= Time::UnscaledDelta();
}

void VNStopWatch::Refuse(std::string_view reason) const
{
    Extensions::LogError(this, reason);
}

} // namespace VNCore
