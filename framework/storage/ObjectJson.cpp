/*
 * Writes Json as compact or indented ASCII text, parses it back, and holds the checks that the
 * header's templates share. Writer calls itself for nested values and appends everything to one
 * string. Text that does not parse and values that do not fit end in a FormatException.
 */
#include "framework/storage/ObjectJson.h"

#include <charconv>
#include <cmath>

namespace VNCore {
namespace {

class Writer {
public:
    explicit Writer(bool isIndented) : isPretty(isIndented) {}

    void Write(const Json& value)
    {
        // A finite float gets at most 15 digits, so 0.1 + 0.2 is written as 0.3. NaN and infinity
        // have no JSON form and fall through to dump(), which writes null.
        if (value.is_structured())
            WriteChildren(value);
        else if (value.is_string())
            WriteString(value.get<std::string>());
        else if (value.is_number_float() && std::isfinite(value.get<double>()))
            text += fmt::format("{:.15g}", value.get<double>());
        else
            text += value.dump();
    }

    std::string text;

private:
    void WriteChildren(const Json& parent)
    {
        text += parent.is_object() ? '{' : '[';
        ++depth;
        for (auto child = parent.begin(); child != parent.end(); ++child) {
            if (child != parent.begin())
                text += ',';
            BreakLine();
            if (parent.is_object()) {
                WriteString(child.key());
                text += isPretty ? " : " : ":";
            }
            Write(*child);
        }
        // Lowered before the last break, so that the closing bracket lines up with its parent.
        --depth;
        if (!parent.empty())
            BreakLine();
        text += parent.is_object() ? '}' : ']';
    }

    void WriteString(const std::string& value)
    {
        // Both lists go by the same index: a newline is at 4 in Escaped, and its letter n at 4 in
        // Letters.
        constexpr std::u16string_view Escaped = u"\"\\\b\t\n\f\r";
        constexpr std::string_view Letters = "\"\\btnfr";

        text += '"';
        // Taken by UTF-16 units because a JSON escape holds four hex digits: U+1F600 becomes the
        // pair D83D and DE00.
        for (const char16_t unit : QString::fromStdString(value).toStdU16String()) {
            if (const std::size_t escape = Escaped.find(unit); escape != std::u16string_view::npos)
                text += {'\\', Letters[escape]};
            else if (unit < ' ' || unit > '~')
                text += fmt::format("\\u{:04X}", int(unit));
            else
                text += char(unit);
        }
        text += '"';
    }

    void BreakLine()
    {
        if (isPretty)
            text.append("\n").append(depth, '\t');
    }

    bool isPretty;
    std::size_t depth = 0;
};

} // namespace

std::string WriteObjectJson(const Json& value, bool isPretty)
{
    Writer writer(isPretty);
    writer.Write(value);
    return writer.text;
}

Json ReadObjectJson(std::string_view text)
{
    auto json = ParseJson(text);
    if (!json)
        throw FormatException("The text is not valid JSON");
    return std::move(*json);
}

thread_local bool ObjectJson::ScalarsAsText::isOn = false;

void ObjectJson::Require(bool fits, const Json& json, std::string_view expected)
{
    if (!fits)
        throw FormatException(fmt::format("Expected {} in place of this JSON {}", expected, json.type_name()));
}

double ObjectJson::SevenDigits(float value)
{
    // 0.1f widened to a double is about 0.100000001490116. Going through the text "0.1" gives the
    // double nearest to 0.1, which Writer then prints as 0.1.
    const std::string digits = fmt::format("{:.7g}", value);
    double rounded = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    return rounded;
}

CalendarTime ObjectJson::ReadDate(const Json& json)
{
    const auto date = json.is_string() ? ParseCalendarTime(json.get<std::string>()) : std::nullopt;
    // Throws when there is no date, so the dereference below always has one.
    Require(date.has_value(), json, "a date");
    return *date;
}

} // namespace VNCore
