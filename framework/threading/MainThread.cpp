/*
 * Offers two queues that carry actions to the main thread, both emptied by Drain from Update. The
 * dispatcher drains under its lock, while KestrelMainThread first moves its actions to a list of
 * its own.
 */
#include "framework/threading/MainThread.h"

#include <atomic>
#include <thread>

namespace VNCore {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

struct Current {
    std::atomic<KestrelMainThreadDispatcher*> dispatcher;
};

/// An action that throws leaves the later ones in the queue.
void Drain(std::deque<std::function<void()>>& actions)
{
    while (!actions.empty()) {
        // Taken out before it runs, so the action may add to this queue, and one that throws is
        // not run again.
        const auto action = std::move(actions.front());
        actions.pop_front();
        action();
    }
}

} // namespace

bool IsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

bool KestrelMainThreadDispatcher::Exists()
{
    return RunState<Current>().dispatcher != nullptr;
}

KestrelMainThreadDispatcher& KestrelMainThreadDispatcher::Instance()
{
    if (KestrelMainThreadDispatcher* dispatcher = RunState<Current>().dispatcher)
        return *dispatcher;
    throw std::logic_error("KestrelMainThreadDispatcher could not find the KestrelMainThreadDispatcher object. "
                           "Please ensure you have added the main-thread executor object to your scene.");
}

void KestrelMainThreadDispatcher::Enqueue(std::function<void()> action)
{
    Instance().executionQueue.Lock()->push_back(std::move(action));
}

void KestrelMainThreadDispatcher::Awake()
{
    // A second dispatcher never registers, and OnDestroy leaves the first one's entry alone.
    if (Exists())
        return;
    RunState<Current>().dispatcher = this;
    Object().KeepAcrossLoads();
}

void KestrelMainThreadDispatcher::Update()
{
    // The lock lasts until Drain returns. It is recursive, so an action may enqueue another, while
    // other threads wait.
    Drain(*executionQueue.Lock());
}

void KestrelMainThreadDispatcher::OnDestroy()
{
    if (RunState<Current>().dispatcher == this)
        RunState<Current>().dispatcher = nullptr;
}

void KestrelMainThread::QueueEvent(std::function<void()> action)
{
    queuedActions.Lock()->push_back(std::move(action));
}

void KestrelMainThread::Update()
{
    // The lock ends with this statement, so actions queued from here on wait for the next Update.
    // They line up behind any that an exception left over.
    auto taken = std::exchange(*queuedActions.Lock(), {});
    std::ranges::move(taken, std::back_inserter(executingActions));
    Drain(executingActions);
}

} // namespace VNCore
