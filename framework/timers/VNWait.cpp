/*
 * Runs a wait as a coroutine that wakes at the end of each frame and calls the subclass's Advance.
 * Start hands the routine the current run number and Finish changes that number, so a routine from
 * an ended run leaves even if the wait has been started again meanwhile. VNConditionWatcher builds
 * on this to poll a condition and fire once.
 */
#include "framework/timers/VNWait.h"

#include "framework/logging/VNDebug.h"

namespace VNCore {

VNWait::VNWait(const Owner* host, std::function<void()> action) : actionToRun(std::move(action))
{
    if (host)
        hostLifetime = host->GetLifetime();
}

void VNWait::Start()
{
    if (std::exchange(isRunning, true))
        return Refuse("Cant start an already running condition watcher...");
    WaitAndDo(currentRun);
}

void VNWait::Pause()
{
    if (!isRunning)
        return Refuse("Cant pause a null coroutine!");
    Paused = true;
}

void VNWait::Resume()
{
    if (!isRunning)
        return Refuse("Cant resume a null coroutine!");
    Paused = false;
}

void VNWait::Stop()
{
    if (!isRunning)
        return Refuse("Cant stop a null coroutine!");
    Finish();
}

bool VNWait::RunAction()
{
    // The number is compared instead of isRunning, because an action that calls Stop and then
    // Start leaves isRunning true although this run is over.
    const int run = currentRun;
    if (actionToRun)
        actionToRun();
    return run == currentRun;
}

void VNWait::Finish()
{
    isRunning = false;
    ++currentRun;
}

Task<> VNWait::WaitAndDo(int run)
{
    while (run == currentRun) {
        co_await EndOfFrame();
        // The wait may have been stopped while the routine slept.
        if (run != currentRun)
            break;
        // Tested before the pause, so that a paused wait also ends with its host.
        if (hostLifetime && hostLifetime->expired())
            Finish();
        else if (!Paused)
            Advance();
    }
}

VNConditionWatcher::VNConditionWatcher(const Owner* host, ConditionCheckCallback condition,
                                       std::function<void()> callback)
    : VNWait(host, callback), conditionCheck(std::move(condition)), hasCallback(callback)
{
}

void VNConditionWatcher::Start()
{
    if (!conditionCheck)
        return Refuse("Cant wait a null condition...");
    if (!hasCallback)
        return Refuse("Cant wait to call a null callback...");
    VNWait::Start();
}

void VNConditionWatcher::Advance()
{
    // The condition may itself stop the watcher, so IsRunning is asked after it. Finish is skipped
    // when the action ended the run, or it would end a run that the action had just started.
    if (conditionCheck() && IsRunning() && RunAction())
        Finish();
}

void VNConditionWatcher::Refuse(std::string_view reason) const
{
    VNDebug::LogError(fmt::format("[VNConditionWatcher] {}", reason));
}

} // namespace VNCore
