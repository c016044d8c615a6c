#pragma once

#include "framework/instances/VNSingleton.h"
#include "framework/threading/Synchronized.h"

#include <deque>
#include <functional>

namespace VNCore {

bool IsMainThread();

/// The queue through which any thread hands work to the main thread. Start-up creates it after the modules.
class KestrelMainThreadDispatcher : public Engine::Behaviour {
    Q_OBJECT

public:
    static bool Exists();
    /// Throws when there is none, and so does Enqueue.
    static KestrelMainThreadDispatcher& Instance();
    /// The action, which may start a coroutine, runs in the next drain, or in the current one when called from it.
    static void Enqueue(std::function<void()> action);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Synchronized<std::deque<std::function<void()>>> executionQueue;
};

/// A simpler queue, whose actions run without its lock and never in the frame's pass that queued them.
class KestrelMainThread : public Engine::Behaviour, public VNSingleton<KestrelMainThread> {
    Q_OBJECT

public:
    /// Safe on any thread.
    void QueueEvent(std::function<void()> action);

private:
    void Awake() override { BecomeInstance(); }
    void Update() override;

    Synchronized<std::deque<std::function<void()>>> queuedActions;
    std::deque<std::function<void()>> executingActions;
};

} // namespace VNCore
