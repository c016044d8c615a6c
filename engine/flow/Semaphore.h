#pragma once

#include "engine/flow/Promise.h"

#include <deque>

namespace Engine {

/// Lets a limited number of coroutines through at a time, in the order in which they came.
class Semaphore {
    struct Queue;
    struct Returner {
        std::shared_ptr<Queue> queue;
        void operator()(Queue*);
    };

public:
    /// Given back when it is reset or destroyed, so also when its coroutine fails or ends with its owner.
    using Permit = std::unique_ptr<Queue, Returner>;

    explicit Semaphore(int permits = 1);
    ~Semaphore();

    Task<Permit> Acquire();
    int Available() const;

private:
    std::shared_ptr<Queue> queue;
};

} // namespace Engine
