#include "engine/core/Placeholders.h"

#include <charconv>

namespace Engine {

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values)
{
    std::string filled;
    while (!text.empty()) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), index);
        const std::string_view rest(end, text.end());

        if (text.starts_with('{') && error == std::errc() && rest.starts_with('}') && index < values.size()) {
            filled += values[index];
            text = rest.substr(1);
        } else {
            filled += text.front();
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return filled;
}

} // namespace Engine
