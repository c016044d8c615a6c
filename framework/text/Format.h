#pragma once

#include "engine/core/Placeholders.h"
#include "framework/text/EnumNames.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>

namespace VNCore {

/// A value as texts show it in every language: "True", an enumeration's name, a float's 7 digits, nothing for none.
template <class T>
std::string ToInvariantString(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_floating_point_v<T>)
        return fmt::format("{:.{}G}", value, std::is_same_v<T, float> ? 7 : 15);
    else if constexpr (NamedEnum<T>)
        return EnumName(value);
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(std::underlying_type_t<T>(value));
    else if constexpr (std::is_base_of_v<std::exception, T>)
        return value.what();
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (requires { value.has_value(); })
        return value ? ToInvariantString(*value) : std::string();
    else
        return fmt::format("{}", value);
}

using Engine::FillPlaceholders;

template <class... Args>
std::string FormatInvariant(std::string_view format, const Args&... args)
{
    return FillPlaceholders(format, std::vector<std::string>{ToInvariantString(args)...});
}

template <class... Args>
std::string& AppendFormatInvariant(std::string& text, std::string_view format, const Args&... args)
{
    return text += FormatInvariant(format, args...);
}

/// Case mappings of UTF-8 text that do not depend on the device's language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Without white space at either end.
std::string_view Trim(std::string_view text);
/// Keeps empty parts, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// A symbol as the source spells it; the text itself when it is not a mangled name.
std::string Demangle(const char* symbol);
/// A type's name without its namespace.
std::string ShortTypeName(const std::type_info& type);

} // namespace VNCore
