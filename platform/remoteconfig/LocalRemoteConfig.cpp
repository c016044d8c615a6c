/*
 * Values pass through two stages: Fetch sets an answer aside, and ActivateFetched makes it the
 * active set and stores it for the constructor of the next run. Until then GetValue goes on
 * answering from the earlier active set. A key missing there falls back to the packaged defaults.
 */
#include "platform/remoteconfig/LocalRemoteConfig.h"

#include "platform/StandInSupport.h"

namespace Platform {

constexpr std::string_view ActiveValuesFile = "remote-config";
constexpr int TooManyRequests = 429;

LocalRemoteConfig::LocalRemoteConfig() : active(StandIn::Recall(ActiveValuesFile)) {}

Task<> LocalRemoteConfig::Fetch()
{
    info = {.status = LastFetchStatus::Pending};
    const HttpResponse response = co_await StandIn::Call("GET", "remoteConfig", "/values");

    const bool isThrottled = response.status == TooManyRequests;
    // Set before the body is looked at, so that an exception further down leaves Failure behind.
    // Being throttled ends the fetch without one, and just the info tells of it.
    info = {LastFetchStatus::Failure, isThrottled ? FetchFailureReason::Throttled : FetchFailureReason::Error};
    if (isThrottled)
        co_return;

    Json values = StandIn::ObjectOf(response);
    // The service holds values for every game, and activating none would drop the ones kept from earlier runs.
    if (values.empty())
        throw std::runtime_error("The service answered without values");
    fetched = std::move(values);
    info = {.status = LastFetchStatus::Success};
}

void LocalRemoteConfig::ActivateFetched()
{
    if (!fetched)
        return;
    // The exchange empties the fetched values, so activating twice changes nothing.
    active = *std::exchange(fetched, std::nullopt);
    RunLogged([this] { StandIn::Remember(ActiveValuesFile, active); });
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const
{
    if (const auto remote = active.find(key); remote != active.end())
        return {ValueSource::RemoteValue, remote->is_string() ? remote->get<std::string>() : ToText(*remote)};
    if (const auto packaged = defaults.find(key); packaged != defaults.end())
        return {ValueSource::DefaultValue, packaged->second};
    return {};
}

} // namespace Platform
