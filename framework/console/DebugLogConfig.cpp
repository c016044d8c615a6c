#include "framework/console/DebugLogConfig.h"

#include "engine/core/RunState.h"
#include "engine/device/Resources.h"
#include "framework/logging/LogConfig.h"
#include "framework/logging/VNDebug.h"
#include "framework/storage/ObjectJson.h"

namespace VNCore {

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
    LogConfig::SetShouldSendLogToRemote(config->LogToDataDog);
    return *config;
}

} // namespace VNCore
