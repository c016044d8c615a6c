#pragma once

#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/networks/INetwork.h"

#include <map>

namespace VNCore::Ads {

/// Translates between our locations and a network's placement ids. Several locations may share a placement.
class LocationPlacementIdMap {
public:
    explicit LocationPlacementIdMap(std::map<AdLocation, std::string> placementMap);

    /// The member of a network's parameters that holds the map of an ad type.
    static std::string ConfigKey(AdType adType);
    /// Logs why, when the map is missing or malformed.
    static std::optional<LocationPlacementIdMap>
    TryGetPlacementMapFromNetworkConfig(const NetworkParameters& networksConfig, AdType adType);

    int Count() const { return static_cast<int>(placementByLocation.size()); }
    /// Holds the empty id too when a location is mapped to none.
    std::vector<std::string> GetAllPlacementIds() const;
    /// Never for the empty id.
    bool HasPlacementId(const std::string& placementId) const;

    /// These two throw for what the map does not hold.
    const std::string& GetPlacementIdFromLocation(const AdLocation& location) const;
    const AdLocations& GetLocationsFromPlacementId(const std::string& placementId) const;

private:
    std::map<AdLocation, std::string> placementByLocation;
    std::map<std::string, AdLocations> locationsByPlacement;
};

} // namespace VNCore::Ads
