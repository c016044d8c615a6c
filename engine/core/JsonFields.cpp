/*
 * Reads typed values out of loosely typed JSON and throws through Refuse when a value does not
 * fit. The readers that take a key look it up with Member and pass the result to the reader for a
 * single value, so an absent member and a null one take the same path. Member and Entries return
 * references into the JSON they are given, which must outlive them, or to a static empty value.
 */
#include "engine/core/JsonFields.h"

#include "engine/core/Utf8.h"

#include <QByteArray>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::JsonFields {
namespace {

[[noreturn]] void Refuse(const Json& value, std::string_view expected)
{
    constexpr int ShownCharacters = 60;
    throw std::runtime_error(
        fmt::format("Expected {} but got {}", expected, FirstCharacters(ToText(value), ShownCharacters)));
}

} // namespace

Json Parse(std::string_view text)
{
    std::optional<Json> parsed = ParseJson(text);
    // The text converts to a JSON string here, so the error shows it in quotes.
    if (!parsed)
        Refuse(text, "JSON");
    return std::move(*parsed);
}

Json ParseRecord(std::string_view text, std::initializer_list<std::string_view> required)
{
    Json record = Parse(text);
    const auto holds = [&](std::string_view key) { return !Member(record, key).is_null(); };
    // The type is tested first because Member throws on its own for other types and lets null pass
    // as empty. For the keys "id" and "items" the error expects: an object with "id", "items".
    if (!record.is_object() || !std::ranges::all_of(required, holds)) {
        std::string expected = "an object";
        for (const std::string_view key : required)
            expected += fmt::format("{} \"{}\"", key == *required.begin() ? " with" : ",", key);
        Refuse(record, expected);
    }
    return record;
}

const Json& Member(const Json& object, std::string_view key)
{
    static const Json absent;
    if (!object.is_object() && !object.is_null())
        Refuse(object, "an object");

    const auto member = object.find(key);
    return member == object.end() ? absent : *member;
}

const Json::array_t& Entries(const Json& array)
{
    static const Json::array_t absent;
    if (array.is_null())
        return absent;
    if (!array.is_array())
        Refuse(array, "an array");
    return array.get_ref<const Json::array_t&>();
}

std::string Text(const Json& value)
{
    if (value.is_structured())
        Refuse(value, "a text");
    if (value.is_null())
        return {};
    // A number or boolean gives its JSON spelling, so 12 reads as "12" and true as "true".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

double Number(const Json& value)
{
    if (value.is_null())
        return 0;
    if (value.is_number())
        return value.get<double>();

    bool isNumber = false;
    const double number = value.is_string() ? QByteArray::fromStdString(Text(value)).toDouble(&isNumber) : 0;
    // Booleans, arrays and objects end here too, as isNumber stays false for them. The finite test
    // stops texts that parse as infinity or not-a-number.
    if (!isNumber || !std::isfinite(number))
        Refuse(value, "a number");
    return number;
}

int Integer(const Json& value)
{
    using Limits = std::numeric_limits<int>;
    const double number = Number(value);
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. 3.0 and "3" give 3, while 3.5 and 2147483648 are refused.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max())
        Refuse(value, "a whole number");
    return int(number);
}

const Json::array_t& Entries(const Json& object, std::string_view key)
{
    return Entries(Member(object, key));
}

std::string Text(const Json& object, std::string_view key)
{
    return Text(Member(object, key));
}

int Integer(const Json& object, std::string_view key)
{
    return Integer(Member(object, key));
}

double Number(const Json& object, std::string_view key)
{
    return Number(Member(object, key));
}

std::vector<std::string> Texts(const Json& object, std::string_view key)
{
    return List(object, key, [](const Json& entry) { return Text(entry); });
}

} // namespace Engine::JsonFields
