/*
 * Merges a remote config text with its packaged default. Complement classifies both texts through
 * Read and settles the cases where one is missing, unreadable or scalar; when both are structured,
 * ComplementObjects walks them member by member. Read has already turned the scalars inside them
 * into text, so the merged result holds strings throughout.
 */
#include "modules/remoteconfig/RemoteConfigFallbackStrategy.h"

#include "framework/logging/VNDebug.h"

namespace VNCore::RemoteConfigFallbackStrategy {

/// True for a text with neither a bracket outside quotes nor an open quote, whether or not it is JSON.
static bool IsScalar(std::string_view text)
{
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the escaped character, so the inner quote of "a\"{" does not end the quoted part
        // and the brace does not count.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            isQuoted = !isQuoted;
        else if (!isQuoted && std::string_view("{}[]").find(text[i]) != text.npos)
            return false;
    }
    return !isQuoted;
}

/// A scalar reads as null, and an unparsable text as none.
static std::optional<Json> Read(const std::string& text)
{
    // Bare text such as hello is no JSON but still a usable value, so it must not count as
    // unreadable.
    if (IsScalar(text))
        return Json();
    const auto json = ParseJson(text);
    return json ? std::optional(Untyped(*json)) : std::nullopt;
}

std::optional<std::string> Complement(const std::optional<std::string>& remoteValue, const std::string& defaultValue)
{
    if (!remoteValue)
        return defaultValue;
    if (remoteValue->empty() || defaultValue.empty())
        return remoteValue;

    const auto remote = Read(*remoteValue);
    const auto packaged = Read(defaultValue);
    if (!remote)
        return packaged ? std::optional(defaultValue) : std::nullopt;
    // Two scalars are not merged: the remote text goes back as it came, quotes included.
    if (!packaged || (remote->is_null() && packaged->is_null()))
        return remoteValue;

    if (remote->is_null() || packaged->is_null()) {
        ThrowTypeMismatch(*remoteValue, defaultValue);
        return defaultValue;
    }
    return ToText(ComplementObjects(*remote, *packaged));
}

Json ComplementObjects(Json remoteJson, const Json& defaultJson)
{
    if (remoteJson.is_object() != defaultJson.is_object() || remoteJson.is_array() != defaultJson.is_array()) {
        ThrowTypeMismatch(ToText(remoteJson), ToText(defaultJson));
        return defaultJson;
    }
    // The right side of the assignment is evaluated first, so contains looks before the subscript
    // adds the name. Remote {"a":"1"} with default {"a":"5","b":"2"} gives {"a":"1","b":"2"}.
    if (remoteJson.is_object()) {
        for (const auto& [name, member] : defaultJson.items())
            remoteJson[name] = remoteJson.contains(name) ? ComplementObjects(remoteJson[name], member) : member;
    }
    return remoteJson;
}

void ThrowTypeMismatch(const std::string& remoteValue, const std::string& defaultValue)
{
    VNDebug::LogError(fmt::format("Type mismatch between remote ({}) and default ({}) values. Using default value.",
                                  remoteValue, defaultValue));
}

// Works from the inside out, so {"n":1,"on":[true]} becomes {"n":"1","on":["true"]}; strings stay
// as they are and gain no second pair of quotes.
Json Untyped(Json value)
{
    if (!value.is_structured())
        return value.is_string() ? value : Json(ToText(value));
    for (Json& member : value)
        member = Untyped(std::move(member));
    return value;
}

} // namespace VNCore::RemoteConfigFallbackStrategy
