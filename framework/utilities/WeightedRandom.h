#pragma once

#include "engine/core/Random.h"
#include "framework/utilities/Errors.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace VNCore {

/// Picks one of a set of items, each with the chance of its weight in the total.
template <class T>
class WeightedRandom {
public:
    static constexpr int NoSeed = -1;

    using Items = std::vector<std::pair<T, int>>;

    /// Items with their weights; the order decides what a given seed picks.
    explicit WeightedRandom(Items weightedItems) : WeightedRandom(std::make_shared<Items>(std::move(weightedItems))) {}

    /// Picks from that very list, which its owner may change later; the total stays the one that it has now.
    explicit WeightedRandom(std::shared_ptr<const Items> weightedItems)
        : items(weightedItems ? std::move(weightedItems) : throw ArgumentNullException("items"))
    {
        // Weights may come from a server, so their sum may not fit.
        std::int64_t sum = 0;
        for (const auto& [item, weight] : *items)
            sum += weight;
        sumOfWeight = int(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    }

    /// T's default when the total is 0. A seed restarts the shared generator, for all its users.
    T GetItem(int seed = NoSeed) const
    {
        if (seed != NoSeed)
            Engine::Random::Seed(std::uint32_t(seed));

        std::int64_t draw = Engine::Random::Range(0, sumOfWeight);
        for (const auto& [item, weight] : *items) {
            if (draw < weight)
                return item;
            draw -= weight;
        }
        return T();
    }

private:
    std::shared_ptr<const Items> items;
    int sumOfWeight = 0;
};

} // namespace VNCore
