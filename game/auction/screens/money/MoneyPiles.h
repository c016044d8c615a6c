#pragma once

#include <vector>

namespace Zarvex {

/// Where one stack of notes lands.
struct PilePlace {
    int pile;
    /// 1 at the bottom.
    int height;

    bool operator==(const PilePlace&) const = default;
};

/// How stacks of notes are heaped up.
struct MoneyPiles {
    /// Each stack stands for 50 more than the one before, the first for 25.
    static int StacksFor(float moneyValue);
    /// Shares the stacks out among piles of these relative sizes.
    static MoneyPiles Deal(int stacks, const std::vector<double>& proportions);

    std::vector<PilePlace> places;
    int tallest = 0;
};

} // namespace Zarvex
