#pragma once

#include "engine/core/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zarvex {

enum class MoneyStyle {
    /// "$250"
    Tight,
    /// "$ 250"
    Spaced,
    /// "$ 250.00"
    WithCents,
};

/// A negative amount has its minus after the currency sign.
std::string MoneyText(std::int64_t amount, MoneyStyle style = MoneyStyle::Tight);

/// The whole numbers that a count from 0 up to a value shows in about that many steps; halves go to the even side.
std::vector<std::int64_t> CountUpSteps(float endValue, float steps);

/// Fills in a placeholder such as "{VALUE}" wherever it stands.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

using Engine::FirstCharacters;

} // namespace Zarvex
