#pragma once

#include "ads/networks/LocationPlacementIdMap.h"
#include "ads/networks/NetworkNamespaces.h"
#include "ads/networks/PromiseSlot.h"
#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {

/// Base of the full-screen adapters. It keeps a ledger of where it has announced an ad, so that a show can withdraw
/// the ad from every location that shared it and have the mediation load for them again.
class NetworkWrapper : public virtual INetwork, public Owner {
public:
    explicit NetworkWrapper(NetworkId networkInstanceId) : id(std::move(networkInstanceId)) {}

    NetworkId NetworkInstanceId() const final { return id; }
    /// Those of the latest show.
    AdLocations GetAffectedLocations(const AdLocation&) const override { return affectedLocations; }

protected:
    template <class... Params>
    void Log(std::string_view message, const Params&... params) const
    {
        Extensions::Log(this, message, params...);
    }

    template <class... Params>
    void LogError(std::string_view message, const Params&... params) const
    {
        Extensions::LogError(this, message, params...);
    }

    void Announce(const AdLocation& location, bool available);
    /// Takes a copy, since a listener may load or show meanwhile.
    void AnnounceAll(AdLocations locations, bool available);
    bool IsAnnounced(const AdLocation& location) const { return announcedLocations.contains(location); }
    /// Answers a load that has nothing left to do.
    Task<> AlreadyLoaded(const AdLocation& location);

    /// For a network with one ad for all locations: those that wait for it or were offered it.
    AdLocations InterestedLocations() const;
    /// Withdraws the ad that a show at this location takes, whether or not that show succeeds.
    virtual void UseUpAd(const AdLocation& location);
    void Withdraw(AdLocations locations);

    /// Answers a show that cannot start.
    Task<> RefuseShow(const std::string& message) const;
    /// Answers a show that finds no ad: the locations that were offered one lose it, and those that wait for a load
    /// keep waiting for it.
    Task<> RefuseShowWithoutAd(const std::string& message);
    /// Ends the show under way as one that did not happen, so without AdClosed.
    void FailShow(const std::string& errorCode, const std::string& message);

    const NetworkId id;
    PromiseSlot loadingAdPromise;
    PromiseSlot showingAdPromise;
    std::optional<AdLocation> showingLocation;
    /// The locations that have asked for the one shared ad.
    AdLocations preparedLocations;

private:
    AdLocations announcedLocations;
    AdLocations affectedLocations;
};

/// Base of the adapters whose network keeps one ad for each placement.
class PlacementWrapper : public NetworkWrapper {
public:
    PlacementWrapper(NetworkId networkInstanceId, LocationPlacementIdMap map)
        : NetworkWrapper(std::move(networkInstanceId)), placementMap(std::move(map))
    {
    }

    /// At least all that share the location's placement.
    AdLocations GetAffectedLocations(const AdLocation& location) const override;

protected:
    const std::string& PlacementOf(const AdLocation& location) const
    {
        return placementMap.GetPlacementIdFromLocation(location);
    }
    const AdLocations& LocationsSharing(const AdLocation& location) const;
    bool IsShowing(const std::string& placementId) const;
    void UseUpAd(const AdLocation& location) override { Withdraw(LocationsSharing(location)); }

    const LocationPlacementIdMap placementMap;
};

} // namespace VNCore::Ads
