/*
 * Holds the text helpers that need Qt or the C++ ABI library, of which ShortTypeName builds on
 * Demangle.
 */
#include "framework/text/Format.h"

#include <QString>

#include <cxxabi.h>

#include <memory>

namespace VNCore {

std::string ToLower(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().toStdString();
}

std::string ToUpper(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toUpper().toStdString();
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // In blank text both searches give npos: min then removes everything, and npos + 1 wraps to a
    // length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator)
            parts.emplace_back();
        else
            parts.back() += character;
    }
    return parts;
}

std::string Demangle(const char* symbol)
{
    // The ABI call allocates the name with malloc, so free must release it; it gives null for what
    // it cannot demangle.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : symbol;
}

std::string ShortTypeName(const std::type_info& type)
{
    std::string name = Demangle(type.name());
    // What a scene creates is a wrapper around our class.
    if (constexpr std::string_view Wrapper = "QQmlPrivate::QQmlElement<"; name.starts_with(Wrapper))
        name.erase(0, Wrapper.size());
    // Cut before the search for ':', since template arguments may hold colons too.
    // "VNCore::Item>", left from a wrapper, ends as "Item".
    name = name.substr(0, name.find_first_of("<>"));
    return name.substr(name.rfind(':') + 1);
}

} // namespace VNCore
