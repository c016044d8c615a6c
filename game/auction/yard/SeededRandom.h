#pragma once

#include <array>
#include <cstdint>

namespace Zarvex {

/// Knuth's subtractive generator. Every device must draw the same numbers, so that all bidders see the same lot.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    std::int32_t NextRaw();
    /// From 0 up to 1.
    double NextFraction();
    int NextBelow(int limit) { return int(NextFraction() * limit); }

private:
    /// Counted from 1.
    std::array<std::int32_t, 56> table{};
    std::size_t inext = 0;
    std::size_t inextp = 21;
};

} // namespace Zarvex
