#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <vector>

/// What the running app's analytics journal holds, earlier runs included.
namespace RecordedAnalytics {

/// The lines of one service and type, oldest first.
std::vector<Engine::Json> Lines(std::string_view service, std::string_view type);
/// The parameters of each event of that name, oldest first.
std::vector<Engine::Json> Events(std::string_view name, std::string_view service = "analytics");
/// Its latest value.
std::optional<std::string> UserProperty(std::string_view name);

} // namespace RecordedAnalytics
