#include "engine/core/Json.h"

namespace Engine {

constexpr int MaxDepth = 128;

std::optional<Json> ParseJson(std::string_view text)
{
    struct TooDeep {};
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            throw TooDeep();
        return true;
    };

    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception&) {
    } catch (const TooDeep&) {
    }
    return std::nullopt;
}

std::string ToText(const Json& value, int indent)
{
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
