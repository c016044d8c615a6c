#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace Engine {

namespace Detail {
std::recursive_mutex& RunStateMutex();
void AtEndOfRun(std::function<void()> reset);
} // namespace Detail

/// The one T of this run of the app, created on first use and destroyed when the application ends.
/// All static state lives here, so that one process can start the app again from nothing.
template <class T>
T& RunState()
{
    static std::atomic<T*> state;
    if (T* existing = state)
        return *existing;

    const std::scoped_lock lock(Detail::RunStateMutex());
    if (!state) {
        state = new T();
        Detail::AtEndOfRun([] { delete state.exchange(nullptr); });
    }
    return *state;
}

/// Destroys every RunState, the newest first.
void ResetRunState();

} // namespace Engine
