#pragma once

#include "engine/wire/Frame.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A JSON value that keeps the order of its members.
using Json = Wire::Json;
/// The map for members read from JSON: in their order, found by hash.
template <class Key, class T>
using OrderedMap = Wire::OrderedMap<Key, T>;

/// Reads JSON from outside; none when it is malformed or nested too deeply to be copied safely.
std::optional<Json> ParseJson(std::string_view text);

/// Writes JSON on one line unless an indent is given. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& value, int indent = -1);

} // namespace Engine
