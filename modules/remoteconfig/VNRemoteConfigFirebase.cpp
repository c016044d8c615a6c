/*
 * Puts the platform's remote configuration service behind the source interface. Packaged JSON
 * resources become one map of defaults, held for the run and handed to the service before a fetch
 * starts. A fetch whose await succeeds goes through FetchCompleted to ApplyFetchedData, which can
 * activate the new values, and then OnCompleteFetch is raised. The getters ask the service at each
 * call, so what they return can change once a late fetch is activated.
 */
#include "modules/remoteconfig/VNRemoteConfigFirebase.h"

#include "engine/core/RunState.h"
#include "engine/device/Resources.h"
#include "framework/logging/VNDebug.h"
#include "framework/utilities/Errors.h"
#include "modules/remoteconfig/RemoteConfigFallbackStrategy.h"
#include "platform/remoteconfig/RemoteConfigSdk.h"

namespace VNCore {
namespace {

constexpr auto LogSource = "VNRemoteConfigFirebase";

Platform::RemoteConfigSdk& Service()
{
    return Platform::Sdk<Platform::RemoteConfigSdk>();
}

void AddDefaults(RemoteConfigSystem::Defaults& defaults, const std::string& resource)
{
    const auto values = Resources::LoadJson(resource);
    if (!values || !values->is_object())
        throw FormatException(fmt::format("The remote defaults \"{}\" are not a JSON object", resource));

    for (const auto& [key, value] : values->items()) {
        // emplace leaves an existing entry alone, so a repeated key keeps its first value and is
        // reported. The value is held as JSON text: a string keeps its quotation marks, as in "3".
        const auto [entry, isNew] = defaults.emplace(key, ToText(RemoteConfigFallbackStrategy::Untyped(value)));
        if (isNew)
            VNDebug::LogValues(entry->second);
        else
            VNDebug::LogError(fmt::format("Remote config: key [{0}] is duplicated in default values!", key));
    }
}

} // namespace

const RemoteConfigSystem::Defaults& RemoteConfigSystem::GetDefaultValues()
{
    struct Cache {
        std::optional<Defaults> defaultValues;
    };
    // An empty optional means that the resources were not read yet. An empty map could not say so:
    // with no resources in the folder, each call would list it again.
    auto& defaults = RunState<Cache>().defaultValues;
    if (!defaults) {
        defaults.emplace();
        for (const std::string& resource : Resources::List("VNRemoteConfig"))
            AddDefaults(*defaults, resource);
    }
    return *defaults;
}

void VNRemoteConfigFirebase::Initialize()
{
    // The defaults go first, so that a key has a value while the fetch is still under way. The
    // fetch is not awaited here.
    LoadAndSetRemoteConfigDefaultValues();
    Fetch();
}

void VNRemoteConfigFirebase::LoadAndSetRemoteConfigDefaultValues()
{
    Service().SetDefaults(RemoteConfigSystem::GetDefaultValues());
}

Task<> VNRemoteConfigFirebase::Fetch()
{
    // Kept in a variable because it is used twice: the await turns a failure into an exception,
    // and FetchCompleted then asks the task how it ended.
    const Task<> fetch = Service().Fetch();
    try {
        co_await fetch;
    } catch (const std::exception& error) {
        // Returning here skips FetchCompleted, so OnCompleteFetch is not raised and whoever waits
        // for it needs a time limit of its own.
        co_return Log::Error("The remote values could not be fetched: {}", error.what());
    }
    FetchCompleted(fetch);
}

void VNRemoteConfigFirebase::FetchCompleted(const Task<>& task)
{
    if (task.Succeeded()) {
        VNDebug::Log("Fetch completed successfully.", LogSource);
        // Has to come before the event below, whose listeners would otherwise still read the old
        // values.
        ApplyFetchedData();
    } else if (task.Failed()) {
        task.Catch([](const std::exception& error) {
            VNDebug::LogError(fmt::format("Fetch encountered an error: {0}.", error.what()), LogSource);
            VNDebug::LogError(fmt::format("Inner exception Message: {0}. Stack trace: . Help link ", error.what()),
                              LogSource);
        });
    } else {
        VNDebug::LogError("Fetch canceled.", LogSource);
    }

    if (!OnCompleteFetch.IsEmpty()) {
        VNDebug::Log("Executing OnCompleteFetch", LogSource);
        OnCompleteFetch.Raise();
    }
}

void VNRemoteConfigFirebase::ApplyFetchedData()
{
    constexpr std::array Reasons{"Invalid", "Throttled", "Error"};

    VNDebug::Log("Applying fetched data ...");
    // A task that succeeded is not enough: the service's own status decides, and only Success
    // activates the fetched values. A failureReason of 1 is logged as "Throttled"; one past the
    // end of Reasons makes at() throw.
    switch (const Platform::FetchInfo info = Service().Info(); info.status) {
    case Platform::LastFetchStatus::Success:
        Service().ActivateFetched();
        return VNDebug::Log("Remote data is available now.", LogSource);
    case Platform::LastFetchStatus::Failure:
        return VNDebug::Log(
            fmt::format("Fetch failed. Failure reason: {0}", Reasons.at(std::size_t(info.failureReason))), LogSource);
    case Platform::LastFetchStatus::Pending:
        return VNDebug::Log("Fetch status is pending.", LogSource);
    }
}

void VNRemoteConfigFirebase::SetDeveloperMode()
{
    // The settings are read, changed and written back, so that the others keep their values.
    Platform::RemoteConfigSettings settings = Service().GetSettings();
    settings.isDeveloperMode = true;
    Service().SetSettings(settings);
}

bool VNRemoteConfigFirebase::HasKeyValue(const std::string& key) const
{
    // StaticValue marks a key with neither a fetched value nor a default, so a key known only from
    // the packaged defaults also counts as present.
    return Service().GetValue(key).source != Platform::ValueSource::StaticValue;
}

std::string VNRemoteConfigFirebase::GetStringValue(const std::string& key) const
{
    return Service().GetValue(key).text;
}

bool VNRemoteConfigFirebase::GetBooleanValue(const std::string& key) const
{
    return Service().GetValue(key).BooleanValue();
}

double VNRemoteConfigFirebase::GetDoubleValue(const std::string& key) const
{
    return Service().GetValue(key).DoubleValue();
}

} // namespace VNCore
