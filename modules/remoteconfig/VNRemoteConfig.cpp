/*
 * Answers config lookups from the remote values, completed by packaged defaults, and holds up the
 * start until a fetch has ended or time has run out. Initialize starts a timer and the fetch;
 * whichever ends first passes through DispachFetchCompleteEvent, which reports the experiments and
 * marks the module ready, and the later one has no effect there. Lookups take the first source
 * that has the key.
 */
#include "modules/remoteconfig/VNRemoteConfig.h"

#include "framework/timers/VNTimer.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/remoteconfig/RemoteConfigFallbackStrategy.h"

namespace VNCore {

constexpr auto LogSource = "VNRemoteConfig";
constexpr float TIMEOUT_LIMIT = 10;
constexpr int MAX_EXPERIMENTS = 4;

std::shared_ptr<VNRemoteConfig> VNRemoteConfig::Instance()
{
    return VNApp::IsInitialized() ? std::dynamic_pointer_cast<VNRemoteConfig>(VNApp::RemoteConfig()) : nullptr;
}

void VNRemoteConfig::Initialize()
{
    VNTimer::RunWithDelay(TIMEOUT_LIMIT, Guard([this] { DispachFetchCompleteEvent(true); }));
    // Loaded before any source starts, because the end of a fetch reads the experiments through
    // GetValue, which falls back on these.
    defaultValues = RemoteConfigSystem::GetDefaultValues();

    // A relaunch fetches again, from the same source.
    if (remoteConfigSystems.empty()) {
        remoteConfigSystems.push_back(std::make_unique<VNRemoteConfigFirebase>());
        remoteConfigSystems.back()->OnCompleteFetch.Add(this, [this] { DispachFetchCompleteEvent(false); });
    }
    for (const auto& system : remoteConfigSystems)
        system->Initialize();
}

std::string VNRemoteConfig::GetValue(const std::string& key) const
{
    const std::string remote = GetRemoteValue(key);
    // Empty stands for both an unknown key and a blank remote value; either way the default is
    // used.
    if (remote.empty()) {
        VNDebug::LogInfo(fmt::format("{0} key not found in remote falling back to default", key), LogSource);
        return GetDefaultValue(key);
    }

    // Without a packaged value the remote text passes unchanged. The result is blank only when
    // there are two texts and neither can be read.
    const auto packaged = defaultValues.find(key);
    return RemoteConfigFallbackStrategy::Complement(remote, packaged == defaultValues.end() ? "" : packaged->second)
        .value_or("");
}

std::string VNRemoteConfig::GetRemoteValue(const std::string& key) const
{
    for (const auto& system : remoteConfigSystems) {
        if (system->HasKeyValue(key))
            return system->GetStringValue(key);
    }
    return "";
}

std::string VNRemoteConfig::GetDefaultValue(const std::string& key) const
{
    if (const auto packaged = defaultValues.find(key); packaged != defaultValues.end())
        return packaged->second;

    VNDebug::LogError(fmt::format("{0} key not found in default values!", key), LogSource);
    return "";
}

void VNRemoteConfig::SetDeveloperMode()
{
    for (const auto& system : remoteConfigSystems)
        system->SetDeveloperMode();
}

void VNRemoteConfig::DispachFetchCompleteEvent(bool timeout)
{
    if (initialized)
        return;

    VNDebug::Log(FormatInvariant("Fetch Completed. Timeout: {0}.", timeout), LogSource);
    if (timeout)
        VNDebug::LogWarning("[VNRemoteConfig] Timeout, move on.", LogSource);
    // Runs before the flag is set, so the properties are in place when the start goes on.
    SetExperimentUserProperty();
    initialized = true;
    VNDebug::Log(FormatInvariant("Initialized: {0}", initialized), LogSource);
}

void VNRemoteConfig::SetExperimentUserProperty() const
{
    for (int number = 1; number <= MAX_EXPERIMENTS; ++number) {
        const std::string key = fmt::format("experiment_{0}", number);
        const std::string value = GetValue(key);
        // The first gap ends the run: with experiment_2 blank or the bare word empty, experiment_3
        // and experiment_4 are not looked at.
        if (value.empty() || value == "empty")
            return;
        VNAnalytics::Instance()->SetUserProperty(key, value);
    }
}

} // namespace VNCore
