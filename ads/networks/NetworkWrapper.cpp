/*
 * Keeps the record of offered ads that the full-screen adapters share. Announce enters or removes
 * a location and raises the event; a show takes its locations out through UseUpAd and Withdraw,
 * and one that fails ends in a rejected promise.
 */
#include "ads/networks/NetworkWrapper.h"

namespace VNCore::Ads {

void NetworkWrapper::Announce(const AdLocation& location, bool available)
{
    // The record changes before the event, so a listener that loads or shows at once meets the new
    // state.
    if (available)
        announcedLocations.insert(location);
    else
        announcedLocations.erase(location);
    AdAvailabilityChanged.Raise({location, available});
}

void NetworkWrapper::AnnounceAll(AdLocations locations, bool available)
{
    for (const AdLocation& location : locations)
        Announce(location, available);
}

Task<> NetworkWrapper::AlreadyLoaded(const AdLocation& location)
{
    Announce(location, true);
    return Promise<>::Resolved();
}

AdLocations NetworkWrapper::InterestedLocations() const
{
    AdLocations locations = announcedLocations;
    locations.insert(preparedLocations.begin(), preparedLocations.end());
    return locations;
}

void NetworkWrapper::UseUpAd(const AdLocation& location)
{
    AdLocations locations = InterestedLocations();
    locations.insert(location);
    // Emptied before the events go out, or a load that a listener asks for meanwhile would be
    // forgotten. With A announced, B prepared and a show at C, all three are withdrawn.
    preparedLocations.clear();
    Withdraw(std::move(locations));
}

void NetworkWrapper::Withdraw(AdLocations locations)
{
    // Set before the events, so that GetAffectedLocations already answers for this show.
    affectedLocations = locations;
    AnnounceAll(std::move(locations), false);
}

Task<> NetworkWrapper::RefuseShow(const std::string& message) const
{
    LogError(message);
    return Promise<>::Rejected(AdNetworkException("", message));
}

Task<> NetworkWrapper::RefuseShowWithoutAd(const std::string& message)
{
    Withdraw(announcedLocations);
    return RefuseShow(message);
}

void NetworkWrapper::FailShow(const std::string& errorCode, const std::string& message)
{
    // Cleared before the rejection, since whoever waits may start the next show.
    showingLocation.reset();
    showingAdPromise.Reject(AdNetworkException(errorCode, message));
}

AdLocations PlacementWrapper::GetAffectedLocations(const AdLocation& location) const
{
    AdLocations locations = LocationsSharing(location);
    locations.merge(NetworkWrapper::GetAffectedLocations(location));
    return locations;
}

const AdLocations& PlacementWrapper::LocationsSharing(const AdLocation& location) const
{
    return placementMap.GetLocationsFromPlacementId(PlacementOf(location));
}

bool PlacementWrapper::IsShowing(const std::string& placementId) const
{
    return showingLocation && PlacementOf(*showingLocation) == placementId;
}

} // namespace VNCore::Ads
