#pragma once

#include "engine/core/Json.h"
#include "framework/text/Dates.h"
#include "framework/text/Format.h"
#include "framework/utilities/Errors.h"

#include <ranges>
#include <utility>

// The JSON form of stored objects. Numbers, texts, dates, time spans, named enumerations, optionals, sequences and
// maps with text keys need nothing. A record lists its stored members under their JSON names:
//
//     static void Members(auto& self, auto member)
//     {
//         member("id", self.id);
//         member("startTime", self.startTime);
//     }
//
// or brings its own to_json and from_json. Reading skips unknown members and leaves missing or null ones as they are.

namespace VNCore {

/// Pure ASCII, with at most 15 significant digits to a number; indented with tabs when pretty.
std::string WriteObjectJson(const Json& value, bool isPretty = false);
/// Throws FormatException for text that is not JSON or is nested too deeply.
Json ReadObjectJson(std::string_view text);

template <class T>
Json ToJson(const T& value);
/// Throws FormatException when the JSON does not fit the type.
template <class T>
void FromJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json)
{
    T value{};
    FromJson(json, value);
    return value;
}

namespace ObjectJson {

struct AnyMember {
    void operator()(const char*, const auto&) const {}
};

template <class T>
concept Record = requires(T& value) { T::Members(value, AnyMember()); };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Sequence = std::ranges::range<T> && !std::is_convertible_v<T, std::string_view> && !std::same_as<T, Json>;

void Require(bool fits, const Json& json, std::string_view expected);

/// While one lives, numbers and flags are also read from their text, as they come from readers that keep every
/// scalar as text.
class ScalarsAsText {
public:
    ScalarsAsText() : wasOn(std::exchange(isOn, true)) {}
    ~ScalarsAsText() { isOn = wasOn; }
    ScalarsAsText(const ScalarsAsText&) = delete;
    ScalarsAsText& operator=(const ScalarsAsText&) = delete;

    static bool IsOn() { return isOn; }

private:
    static thread_local bool isOn;
    bool wasOn;
};
/// The number that the float's first seven digits spell.
double SevenDigits(float value);
CalendarTime ReadDate(const Json& json);

/// A value of a set of flags that is no single member is written as the names of its flags; any other value that is
/// no member, as its number.
template <NamedEnum E>
std::string FlagNames(E value)
{
    if (!NamesOf(value).areFlags || ParseEnum<E>(EnumName(value)))
        return EnumName(value);

    std::string names;
    auto rest = std::uint64_t(value);
    for (const auto& [member, name] : NamesOf(value).members) {
        if (const auto flag = std::uint64_t(member); flag != 0 && (rest & flag) == flag) {
            names.append(names.empty() ? "" : ", ").append(name);
            rest &= ~flag;
        }
    }
    return rest == 0 && !names.empty() ? names : EnumName(value);
}

template <NamedEnum E>
E ReadEnum(const Json& json)
{
    using Number = std::underlying_type_t<E>;
    if (!json.is_string())
        return E(FromJson<Number>(json));

    const std::vector<std::string> names = Split(json.get<std::string>(), ',');
    // Only a set of flags takes several names: of any other enumeration such a text would read as a value that no
    // writer meant.
    if (names.size() > 1 && !NamesOf(E()).areFlags)
        throw FormatException(fmt::format("The text names more than one member of an enumeration that is no set of "
                                          "flags: \"{}\"",
                                          json.get<std::string>()));
    Number flags = 0;
    for (const std::string& name : names) {
        if (const auto member = ParseEnum<E>(Trim(name))) {
            flags |= Number(*member);
            continue;
        }
        // A flag may be a number too; anything else is a name that a later build may know, so it is quoted.
        Json number;
        try {
            number = ReadObjectJson(name);
        } catch (const FormatException&) {
        }
        if (!number.is_number())
            throw FormatException(fmt::format("The text names no member: \"{}\"", Trim(name)));
        flags |= FromJson<Number>(number);
    }
    return E(flags);
}

template <std::integral T>
T ReadInteger(const Json& json)
{
    Require(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                      : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
            json, "a whole number within range");
    return json.get<T>();
}

} // namespace ObjectJson

template <class T>
Json ToJson(const T& value)
{
    using namespace ObjectJson;
    if constexpr (std::same_as<T, float>) {
        return SevenDigits(value);
    } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, CalendarTime>) {
        return ToIsoText(value);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return value.count();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "An enumeration is stored by the names of its members: declare them with NamesOf");
        return FlagNames(value);
    } else if constexpr (Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        T::Members(value, [&](const char* name, const auto& member) { object[name] = ToJson(member); });
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value)
            object[ToInvariantString(key)] = ToJson(entry);
        return object;
    } else if constexpr (Sequence<T>) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else {
        return Json(value);
    }
}

template <class T>
void FromJson(const Json& json, T& value)
{
    using namespace ObjectJson;
    if constexpr (Optional<T>) {
        value = json.is_null() ? T() : T(FromJson<typename T::value_type>(json));
    } else if (json.is_null()) {
        return;
    } else if (std::is_arithmetic_v<T> && json.is_string() && ScalarsAsText::IsOn()) {
        FromJson(ReadObjectJson(json.get<std::string>()), value);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ReadDate(json).ToUtc();
    } else if constexpr (std::same_as<T, CalendarTime>) {
        value = ReadDate(json);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        value = TimeSpan(ReadInteger<TimeSpan::rep>(json));
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "An enumeration is stored by the names of its members: declare them with NamesOf");
        value = ReadEnum<T>(json);
    } else if constexpr (Record<T>) {
        Require(json.is_object(), json, "an object");
        T::Members(value, [&](const char* name, auto& member) {
            if (json.contains(name))
                FromJson(json[name], member);
        });
    } else if constexpr (Map<T>) {
        using Key = typename T::key_type;
        Require(json.is_object(), json, "an object");
        value.clear();
        for (const auto& [key, entry] : json.items())
            FromJson(entry, value[FromJson<Key>(std::integral<Key> ? ReadObjectJson(key) : Json(key))]);
    } else if constexpr (Sequence<T>) {
        Require(json.is_array(), json, "an array");
        value.clear();
        for (const Json& element : json)
            value.insert(value.end(), FromJson<typename T::value_type>(element));
    } else {
        try {
            value = json.get<T>();
        } catch (const Json::exception& error) {
            throw FormatException(error.what());
        }
    }
}

} // namespace VNCore
