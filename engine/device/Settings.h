#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>

/// The packaged settings (all resources of the folder "Settings", merged) with the user's laid over them.
/// A key names nested members with dots: "device.platform".
namespace Engine::Settings {

/// Null when the key is absent.
const Json& Get(std::string_view key);

void ReportWrongType(std::string_view key);

template <class T>
T Get(std::string_view key, T fallback)
{
    try {
        const Json& value = Get(key);
        return value.is_null() ? fallback : value.get<T>();
    } catch (const Json::exception&) {
        ReportWrongType(key);
        return fallback;
    }
}

/// The address under "hosts", without a trailing slash. Throws when there is none.
std::string Host(std::string_view name);

/// Lays JSON over the settings; null removes a member.
void Override(const Json& overlay);
/// Points every host at one server. Paths stay, and so does the port of a WebSocket address.
void UseServer(std::string_view url);

} // namespace Engine::Settings
