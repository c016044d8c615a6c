#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

/// Fills in a placeholder such as "{VALUE}" wherever it stands.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

/// Cuts by characters, never inside one.
std::string FirstCharacters(std::string_view text, int count);

} // namespace Zarvex
