/*
 * Reads the debug console's settings from JSON over the defaults and keeps them for the run.
 */
#include "framework/console/DebugLogConfig.h"

#include "engine/core/RunState.h"
#include "engine/device/Resources.h"
#include "framework/logging/LogConfig.h"
#include "framework/logging/VNDebug.h"
#include "framework/storage/ObjectJson.h"
#include "framework/text/JsonLookup.h"

namespace VNCore {

void from_json(const Json& json, DebugLogConfig& config)
{
    ObjectJson::Require(json.is_object(), json, "an object");
    Json members = json;
    // Only a text that names no corner is removed here. A value of another type, such as [2],
    // stays in and makes the conversion below throw.
    if (const auto corner = TextAt(members, "/AnchorPosition"); corner && !ParseEnum<DebugUiPosition>(*corner)) {
        VNDebug::LogError(fmt::format("The debug console has no corner \"{}\" and takes the first", *corner));
        members.erase("AnchorPosition");
    }
    DebugLogConfig::Fields(config, [&](const char* name, auto& member) {
        // A member that is absent keeps its default.
        if (members.contains(name))
            FromJson(members[name], member);
    });
}

const DebugLogConfig& DebugLogConfig::Get()
{
    auto& config = RunState<std::optional<DebugLogConfig>>();
    if (!config) {
        const auto resource = Resources::LoadJson("DebugLogConfig");
        if (!resource)
            VNDebug::LogWarning("No DebugLog configs were set for this project. Read information at DebugLogConfig");
        config = FromJson<DebugLogConfig>(resource.value_or(Json()));
    }

    Log::Info("=====INITIALIZING DEBUG LOG CONFIG=======");
    // Runs on each call, not just the one that loads, so calling Get replaces a remote setting
    // chosen since.
    LogConfig::SetShouldSendLogToRemote(config->LogToDataDog);
    return *config;
}

} // namespace VNCore
