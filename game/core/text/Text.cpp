/*
 * Turns amounts, counts and placeholders into what the player reads, in functions that share no
 * state.
 */
#include "game/core/text/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zarvex {

std::string MoneyText(std::int64_t amount, MoneyStyle style)
{
    return fmt::format("${}{}{}", style == MoneyStyle::Tight ? "" : " ", amount,
                       style == MoneyStyle::WithCents ? ".00" : "");
}

std::vector<std::int64_t> CountUpSteps(float endValue, float steps)
{
    std::vector<std::int64_t> shown;
    for (float current = 0; current < endValue;) {
        // The cap makes the last step exact: 10 in 4 steps shows 2, 5, 8, 10.
        current = std::min(current + endValue / steps, endValue);
        shown.push_back(std::llrint(current));
    }
    return shown;
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value)
{
    if (placeholder.empty())
        return text;
    // The search resumes behind the inserted value, so a value containing the placeholder cannot
    // loop forever.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace Zarvex
