/*
 * Reads a network's table of locations and placement ids and answers lookups in both directions.
 * Two maps hold the same pairs: the constructor takes the one by location and derives the one by
 * placement from it, and no method changes either afterwards. With A and B both on p1, p1 leads
 * back to A and B.
 */
#include "ads/networks/LocationPlacementIdMap.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {
namespace {

/// A null is no placement; any other value that is not a string is taken as written.
std::string PlacementText(const Json& value)
{
    if (value.is_null())
        return "";
    return value.is_string() ? value.get<std::string>() : ToText(value);
}

} // namespace

LocationPlacementIdMap::LocationPlacementIdMap(std::map<AdLocation, std::string> placementMap)
    : placementByLocation(std::move(placementMap))
{
    // Reads the member, since the parameter has been moved from by now.
    for (const auto& [location, placementId] : placementByLocation)
        locationsByPlacement[placementId].insert(location);
}

std::string LocationPlacementIdMap::ConfigKey(AdType adType)
{
    return AdTypeConverter::AdTypeToString(adType) + "Ids";
}

std::optional<LocationPlacementIdMap>
LocationPlacementIdMap::TryGetPlacementMapFromNetworkConfig(const NetworkParameters& networksConfig, AdType adType)
{
    const std::string key = ConfigKey(adType);
    const auto table = networksConfig.SpecificInfo.find(key);
    // A missing table is logged as plain information and a malformed one as an error. Both give
    // nullopt, on which AddIfMapped adds no wrapper.
    if (table == networksConfig.SpecificInfo.end()) {
        VNDebug::Log(fmt::format("There is no configuration defined for {0} ad type.", key));
        return std::nullopt;
    }
    if (!table->is_object() || table->contains("")) {
        VNDebug::LogError(fmt::format("{0} must map location names to placement ids.", key));
        return std::nullopt;
    }

    std::map<AdLocation, std::string> placements;
    for (const auto& [name, placementId] : table->items())
        placements.emplace(name, PlacementText(placementId));
    return LocationPlacementIdMap(std::move(placements));
}

std::vector<std::string> LocationPlacementIdMap::GetAllPlacementIds() const
{
    const auto ids = locationsByPlacement | std::views::keys;
    // These are the keys of a map, so each id comes once and in sorted order, however many
    // locations share it.
    return {ids.begin(), ids.end()};
}

bool LocationPlacementIdMap::HasPlacementId(const std::string& placementId) const
{
    // A network that names no placement speaks of none of ours.
    return !placementId.empty() && locationsByPlacement.contains(placementId);
}

const std::string& LocationPlacementIdMap::GetPlacementIdFromLocation(const AdLocation& location) const
{
    const auto found = placementByLocation.find(location);
    // A location whose placement was null counts as missing too. The reference returned below
    // points into this map and lasts only as long as it does.
    if (found == placementByLocation.end() || found->second.empty())
        throw ArgumentException(fmt::format("Screen: {0} does not exist in the current configuration", location));
    return found->second;
}

const AdLocations& LocationPlacementIdMap::GetLocationsFromPlacementId(const std::string& placementId) const
{
    Extensions::ThrowIfNullOrEmpty(placementId, "placementId");
    // Checked first, so that at() below finds its key and callers get a message that names the
    // placement.
    if (!HasPlacementId(placementId))
        throw ArgumentException(fmt::format("PlacementId: {0} does not have any corresponding locations", placementId));
    return locationsByPlacement.at(placementId);
}

} // namespace VNCore::Ads
