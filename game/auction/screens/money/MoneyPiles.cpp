#include "game/auction/screens/money/MoneyPiles.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Zarvex {

int MoneyPiles::StacksFor(float moneyValue)
{
    return moneyValue > 0 ? int(std::ceil(std::sqrt(moneyValue / 25.0))) : 0;
}

MoneyPiles MoneyPiles::Deal(int stacks, const std::vector<double>& proportions)
{
    const double whole = std::reduce(proportions.begin(), proportions.end());
    std::vector<int> dealt(proportions.size());
    // A lone stack is not dealt, and so passes the first pile: with three piles it lands in the middle.
    for (std::size_t pile = 0, i = 0; stacks >= 2 && i < std::size_t(stacks); ++i) {
        if (++dealt.at(pile) == int(std::nearbyint(stacks / whole * proportions[pile])))
            pile = (pile + 1) % dealt.size();
    }

    MoneyPiles piles;
    PilePlace place{.pile = 0, .height = 0};
    for (int i = 0; i < stacks; ++i) {
        if (place.height >= dealt.at(std::size_t(place.pile)))
            place = {.pile = place.pile + 1, .height = 0};
        ++place.height;
        piles.places.push_back(place);
    }
    piles.tallest = dealt.empty() ? 0 : std::ranges::max(dealt);
    return piles;
}

} // namespace Zarvex
