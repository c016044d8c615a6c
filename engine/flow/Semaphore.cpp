#include "engine/flow/Semaphore.h"

namespace Engine {

struct Semaphore::Queue {
    int available;
    std::deque<Promise<Permit>> waiting;
};

void Semaphore::Returner::operator()(Queue*)
{
    if (queue->waiting.empty()) {
        ++queue->available;
        return;
    }
    // Should the waiter be gone, the permit dies with the promise and so passes to the next one.
    const Promise<Permit> next = queue->waiting.front();
    queue->waiting.pop_front();
    next.Resolve(queue.get(), Returner{queue});
}

Semaphore::Semaphore(int permits) : queue(std::make_shared<Queue>(Queue{.available = permits})) {}

Semaphore::~Semaphore()
{
    for (const auto& waiter : std::exchange(queue->waiting, {}))
        waiter.Cancel();
}

Task<Semaphore::Permit> Semaphore::Acquire()
{
    if (queue->available == 0)
        return queue->waiting.emplace_back();

    --queue->available;
    return Promise<Permit>::Resolved(queue.get(), Returner{queue});
}

int Semaphore::Available() const
{
    return queue->available;
}

} // namespace Engine
