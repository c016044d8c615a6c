#pragma once

#include <mutex>

namespace VNCore {

/// A value that threads can reach only while they hold its lock. A thread may take the lock again.
template <class T>
class Synchronized {
public:
    /// Holds the lock for as long as it exists.
    struct Access {
        T& operator*() const { return value; }
        T* operator->() const { return &value; }

        std::scoped_lock<std::recursive_mutex> lock;
        T& value;
    };

    Access Lock() { return {std::scoped_lock(mutex), value}; }

private:
    std::recursive_mutex mutex;
    T value{};
};

} // namespace VNCore
