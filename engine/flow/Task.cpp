/*
 * Carries a task's shared state from start to end. Begin registers the coroutine, Suspend and
 * Resume mark its waits, and Finish settles the outcome, destroys the frame and runs the
 * continuations. A coroutine cancelled while running can't be destroyed on the spot, so it is
 * queued at its next wait for EndCancelledRoutines.
 */
#include "engine/flow/Task.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/flow/Promise.h"

#include <unordered_set>

namespace Engine {
namespace {

struct Routines {
    std::unordered_set<Detail::TaskState*> live;
    std::vector<std::weak_ptr<Detail::TaskState>> cancelled;
    bool hasRunEnded = false;
    Event<std::exception_ptr> unhandledRejection;
};

} // namespace

namespace Detail {

TaskState::~TaskState()
{
    if (status != Status::Failed || isErrorHandled)
        return;
    if (isPromise && !UnhandledRejection().IsEmpty())
        RunLogged([this] { UnhandledRejection().Raise(error); });
    else
        Log::Exception(error);
}

void TaskState::Begin(std::coroutine_handle<> coroutine, const Owner* owner)
{
    frame = coroutine;
    isRunning = true;
    RunState<Routines>().live.insert(this);
    if (!owner)
        return;

    // An owner whose life is already over still lets the coroutine run up to its first wait, where
    // it is then ended.
    isCancelRequested = !owner->life;
    std::erase_if(owner->routines, [](const auto& routine) { return routine.expired(); });
    owner->routines.push_back(weak_from_this());
}

void TaskState::Suspend()
{
    // The awaiter that is suspending lives in the frame, so even a cancelled coroutine must stay until later.
    if (isCancelRequested)
        RunState<Routines>().cancelled.push_back(weak_from_this());
    isRunning = false;
}

void TaskState::Resume()
{
    if (!frame || isCancelRequested || RunState<Routines>().hasRunEnded)
        return;
    isRunning = true;
    frame.resume();
}

void TaskState::Finish(Status outcome)
{
    // Destroying the frame drops the coroutine's share of this state, which may be the last one,
    // while the continuations are still to run.
    const auto self = shared_from_this();
    status = outcome;
    if (frame) {
        RunState<Routines>().live.erase(this);
        // The handle is cleared first, so a destructor in the frame that leads back to Resume
        // finds nothing to resume.
        std::exchange(frame, nullptr).destroy();
    }
    for (const auto& continuation : std::exchange(continuations, {}))
        continuation();
}

void TaskState::Cancel()
{
    if (status != Status::Pending)
        return;
    if (isRunning)
        isCancelRequested = true;
    else
        Finish(Status::Cancelled);
}

void TaskState::WhenDone(std::function<void()> continuation)
{
    if (status == Status::Pending) {
        continuations.push_back(std::move(continuation));
        return;
    }
    const auto self = shared_from_this();
    continuation();
}

void EndCancelledRoutines()
{
    for (const auto& routine : std::exchange(RunState<Routines>().cancelled, {})) {
        if (const auto state = routine.lock())
            state->Cancel();
    }
}

void EndAllRoutines()
{
    Routines& routines = RunState<Routines>();
    routines.hasRunEnded = true;
    // Finish erases its entry, and its continuations may erase others, so the first entry is
    // looked up anew each time.
    while (!routines.live.empty())
        (*routines.live.begin())->Finish(TaskState::Status::Cancelled);
}

} // namespace Detail

bool Resumer::IsWaiting() const
{
    const auto routine = state.lock();
    return routine && routine->status == Detail::TaskState::Status::Pending;
}

void Resumer::Resume()
{
    // Emptying the reference first makes a second call do nothing.
    if (const auto routine = std::exchange(state, {}).lock())
        routine->Resume();
}

void Resumer::Cancel()
{
    if (const auto routine = std::exchange(state, {}).lock())
        routine->Cancel();
}

Event<std::exception_ptr>& UnhandledRejection()
{
    return RunState<Routines>().unhandledRejection;
}

} // namespace Engine
