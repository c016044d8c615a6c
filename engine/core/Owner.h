#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
class TaskState;
}

/// Expires when its owner is gone.
using Lifetime = std::weak_ptr<const void>;

/// Base of whatever subscribes, tweens or waits: its handlers, tweens and member coroutines end with it.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime GetLifetime() const { return life; }

    /// Ends every member coroutine at the wait that it is in.
    void StopAllRoutines();

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <class F>
    auto Guard(F callback) const
    {
        return [lifetime = GetLifetime(), callback = std::move(callback)]<class... Args>(Args&&... args) mutable
            requires std::is_invocable_v<F&, Args...>
        {
            if (!lifetime.expired())
                callback(std::forward<Args>(args)...);
        };
    }

protected:
    ~Owner() { EndLifetime(); }

    /// Call this first in a destructor when the locals of a waiting coroutine refer to members.
    void EndLifetime();

private:
    friend class Detail::TaskState;

    std::shared_ptr<const void> life = std::make_shared<char>();
    mutable std::vector<std::weak_ptr<Detail::TaskState>> routines;
};

} // namespace Engine
