/*
 * Turns JSON text into values and back through the wire layer, with an empty optional in place of
 * its Malformed exception.
 */
#include "engine/core/Json.h"

#include "engine/wire/Frame.h"

namespace Engine {

std::optional<Json> ParseJson(std::string_view text)
{
    try {
        return Wire::ParseJson(text);
    } catch (const Wire::Malformed&) {
        return std::nullopt;
    }
}

std::string ToText(const Json& value, int indent)
{
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
