#pragma once

#include <cstdint>
#include <vector>

namespace Zarvex {

/// An extent on the floor.
struct Footprint {
    float width = 0;
    float depth = 0;
};

/// How a storage unit strews its props.
struct LayoutRules {
    Footprint floor;
    /// Half of it is added to each prop's footprint.
    Footprint spacing;
    /// Props turn by up to this share of a quarter turn, either way.
    float angleRange = 0;
};

/// Where the centre of a prop goes.
struct Placement {
    /// Its place in the list of footprints.
    std::size_t prop = 0;
    float fromLeft = 0;
    float fromBack = 0;
    float degrees = 0;

    bool operator==(const Placement&) const = default;
};

/// Shuffles, turns and packs the props; the same seed gives the same layout everywhere. The result is in shuffled
/// order.
std::vector<Placement> LayOutLot(const std::vector<Footprint>& props, const LayoutRules& rules, std::int32_t seed);

} // namespace Zarvex
