#pragma once

#include "game/core/Zarvex.h"

#include <algorithm>

namespace Zarvex {

/// The pause between attempts, which doubles each time up to half a minute.
class RetryDelay {
public:
    static constexpr int LongestMilliseconds = 30'000;

    explicit RetryDelay(int firstMilliseconds) : milliseconds(firstMilliseconds) {}

    Wait Next() { return Milliseconds(std::exchange(milliseconds, std::min(2 * milliseconds, LongestMilliseconds))); }

private:
    int milliseconds;
};

} // namespace Zarvex
