#include "engine/wire/Frame.h"

namespace Wire {

std::string EncodeFrame(const Frame& frame)
{
    return static_cast<char>(frame.kind) + frame.payload;
}

Frame DecodeFrame(std::string_view bytes)
{
    const auto kind = static_cast<FrameKind>(Reader(bytes).ReadByte());
    if (kind < FrameKind::Join || kind > FrameKind::Pong)
        throw Malformed("The frame is of an unknown kind");
    return {kind, std::string(bytes.substr(1))};
}

Json ParseJson(std::string_view text)
{
    constexpr int MaxDepth = 128;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            throw Malformed("The JSON is nested too deeply");
        return true;
    };
    Json json = Json::parse(text, limitDepth, false);
    if (json.is_discarded())
        throw Malformed("The text is not JSON");
    return json;
}

std::string WriteJson(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextOrEmpty(const Json& object, const std::string& key)
{
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

} // namespace Wire
