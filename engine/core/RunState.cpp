#include "engine/core/RunState.h"

#include <vector>

namespace Engine {

static std::vector<std::function<void()>> resets;

std::recursive_mutex& Detail::RunStateMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

void Detail::AtEndOfRun(std::function<void()> reset)
{
    resets.push_back(std::move(reset));
}

void ResetRunState()
{
    const std::scoped_lock lock(Detail::RunStateMutex());
    // A destructor may bring another state back, which then joins the list.
    while (!resets.empty()) {
        const auto reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}

} // namespace Engine
