#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A JSON value that keeps the order of its members.
using Json = nlohmann::ordered_json;

/// Reads JSON from outside; none when it is malformed or nested too deeply to be copied safely.
std::optional<Json> ParseJson(std::string_view text);

/// Writes JSON on one line unless an indent is given. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& value, int indent = -1);

} // namespace Engine
