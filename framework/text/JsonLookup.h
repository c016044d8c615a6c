#pragma once

#include "engine/core/Json.h"

namespace VNCore {

/// The member at a path such as "/picture/url" in JSON of any shape; null when the path leads nowhere.
inline Engine::Json MemberAt(const Engine::Json& json, const char* path)
{
    const Engine::Json::json_pointer pointer(path);
    return json.contains(pointer) ? json.at(pointer) : Engine::Json();
}

/// None unless that member is a string.
inline std::optional<std::string> TextAt(const Engine::Json& json, const char* path)
{
    const Engine::Json member = MemberAt(json, path);
    return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

} // namespace VNCore
