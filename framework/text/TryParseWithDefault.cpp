/*
 * Reads numbers from text and falls back to the caller's default. The integer readers go straight
 * to Parse, which knows only plain notation. The others first pass through
 * WithInvariantSeparators, which rewrites the default locale's separators, and ToDecimal adds its
 * own rules on exponent, sign and size.
 */
#include "framework/text/TryParseWithDefault.h"

#include "framework/text/Format.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace VNCore::TryParseWithDefault {
namespace {

template <class T>
T Parse(std::string_view text, T defaultValue)
{
    text = Trim(text);
    // from_chars takes no leading '+'. With "+-" it stays, so that "+-5" fails instead of reading
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    T value{};
    const char* const end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "4x" fails, and so does "4.0" for an integer. from_chars
    // also reads "inf" and "nan", which isfinite turns away.
    return error == std::errc() && next == end && std::isfinite(value) ? value : defaultValue;
}

std::string WithInvariantSeparators(std::string_view text)
{
    const QLocale culture;
    QString number = QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
    // Group separators go first, or a locale that groups with points would lose the new decimal
    // point: "1.234,5" becomes "1234,5" and then "1234.5".
    return number.remove(culture.groupSeparator()).replace(culture.decimalPoint(), ".").toStdString();
}

} // namespace

std::uint8_t ToByte(std::string_view valueToParse, std::uint8_t defaultValue)
{
    return Parse(valueToParse, defaultValue);
}

std::int8_t ToSByte(std::string_view valueToParse, std::int8_t defaultValue)
{
    return Parse(valueToParse, defaultValue);
}

std::int16_t ToInt16(std::string_view valueToParse, std::int16_t defaultValue)
{
    return Parse(valueToParse, defaultValue);
}

std::int32_t ToInt32(std::string_view valueToParse, std::int32_t defaultValue)
{
    return Parse(valueToParse, defaultValue);
}

std::int64_t ToInt64(std::string_view valueToParse, std::int64_t defaultValue)
{
    return Parse(valueToParse, defaultValue);
}

std::uint16_t ToUInt16(std::string_view valueToParse, std::uint16_t defaultValue)
{
    return Parse(valueToParse, defaultValue);
}

std::uint32_t ToUInt32(std::string_view valueToParse, std::uint32_t defaultValue)
{
    return Parse(valueToParse, defaultValue);
}

std::uint64_t ToUInt64(std::string_view valueToParse, std::uint64_t defaultValue)
{
    return Parse(valueToParse, defaultValue);
}

float ToSingle(std::string_view valueToParse, float defaultValue)
{
    return Parse(WithInvariantSeparators(valueToParse), defaultValue);
}

double ToDouble(std::string_view valueToParse, double defaultValue)
{
    return Parse(WithInvariantSeparators(valueToParse), defaultValue);
}

long double ToDecimal(std::string_view valueToParse, long double defaultValue)
{
    constexpr long double Largest = 79228162514264337593543950335.0L;

    std::string text = WithInvariantSeparators(valueToParse);
    // Checked here because Parse would accept an exponent.
    if (text.find_first_of("eE") != std::string::npos)
        return defaultValue;
    // Moves a trailing sign to the front, "2.5-" to "-2.5". A text signed at both ends then has
    // two leading signs, and Parse refuses it.
    if (text.ends_with('-') || text.ends_with('+'))
        std::rotate(text.begin(), text.end() - 1, text.end());

    const long double value = Parse(text, defaultValue);
    return std::abs(value) <= Largest ? value : defaultValue;
}

} // namespace VNCore::TryParseWithDefault
