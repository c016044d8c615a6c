/*
 * Expands numbered placeholders in one pass from left to right, consuming the format from its
 * front; inserted values are not scanned again, so braces in them stay.
 */
#include "engine/core/Placeholders.h"

#include <charconv>
#include <optional>

namespace Engine {
namespace {

struct Placeholder {
    std::size_t index;
    std::size_t length;
};

std::optional<Placeholder> LeadingPlaceholder(std::string_view text)
{
    if (!text.starts_with('{'))
        return std::nullopt;

    std::size_t index = 0;
    const char* const end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data() + 1, end, index);
    // For "{12}", next stands on the closing brace and the length is 4. Signs, spaces and numbers
    // too large for the index make it plain text.
    if (error != std::errc() || next == end || *next != '}')
        return std::nullopt;
    return Placeholder{index, std::size_t(next - text.data()) + 1};
}

} // namespace

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values)
{
    std::string text;
    while (!format.empty()) {
        if (const auto placeholder = LeadingPlaceholder(format); placeholder && placeholder->index < values.size()) {
            text += values[placeholder->index];
            format.remove_prefix(placeholder->length);
        } else {
            text += format.front();
            // "{{0}}" fails as a placeholder at its first brace, so it comes out as "{0}".
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace Engine
