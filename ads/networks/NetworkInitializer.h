#pragma once

#include "ads/mediation/networks/INetworkInitializer.h"
#include "ads/networks/LocationPlacementIdMap.h"
#include "ads/networks/NetworkNamespaces.h"

namespace VNCore::Ads {

/// Base of the initializers, each of which lasts for the run and may be asked for several instances.
class NetworkInitializer : public INetworkInitializer, public Owner {
public:
    explicit NetworkInitializer(std::string fixedId) : id(std::move(fixedId)) {}

    std::string NetworkId() const final { return id; }

protected:
    /// Adds a wrapper built from the ad type's placement map and the other arguments, if there is such a map.
    template <class Wrapper, class... Args>
    static bool AddIfMapped(NetworkWrappers& wrappers, const NetworkSetup& setup, AdType adType, Args&&... args)
    {
        auto map = LocationPlacementIdMap::TryGetPlacementMapFromNetworkConfig(setup.parameters, adType);
        if (map)
            wrappers.Add(std::make_shared<Wrapper>(std::move(*map), std::forward<Args>(args)...));
        return map.has_value();
    }

    const std::string id;
};

} // namespace VNCore::Ads
