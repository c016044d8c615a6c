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

namespace {

/// Whether the text nests objects and arrays deeper than a value can be copied and destroyed safely. It looks only
/// at brackets outside strings, so that the parser that follows needs no callback: the parser's callback form walks
/// an object's members again at the end of each member that is an object.
bool IsNestedTooDeeply(std::string_view text)
{
    constexpr int MaxDepth = 128;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > MaxDepth)
                return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

} // namespace

Json ParseJson(std::string_view text)
{
    // The parser takes a NUL byte for the end of the text, and would read "99\0junk" as 99. JSON has no place for one
    // outside a string, and a string holds it only escaped.
    if (text.find('\0') != std::string_view::npos)
        throw Malformed("The text holds a NUL byte");
    if (IsNestedTooDeeply(text))
        throw Malformed("The JSON is nested too deeply");
    Json json = Json::parse(text, nullptr, false);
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
