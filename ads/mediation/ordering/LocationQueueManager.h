#pragma once

#include "ads/mediation/config/AdsConfig.h"

namespace VNCore::Ads::Mediation::Ordering {

/// Ranks the locations of an ad type in the order in which they start loading.
class ILocationQueueManager {
public:
    virtual ~ILocationQueueManager() = default;

    virtual void Init(const LocationConfigs& config) = 0;
    virtual const std::vector<AdLocation>& GetLocationPriority() const = 0;
};

/// Ranks the locations by their initial load priority, those of one priority in the order of the configuration.
class LocationQueueManager final : public ILocationQueueManager {
public:
    void Init(const LocationConfigs& config) override;
    const std::vector<AdLocation>& GetLocationPriority() const override { return locations; }

private:
    std::vector<AdLocation> locations;
};

} // namespace VNCore::Ads::Mediation::Ordering
