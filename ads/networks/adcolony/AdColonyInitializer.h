#pragma once

#include "ads/networks/NetworkInitializer.h"
#include "ads/networks/adcolony/AdColonyWrappers.h"

namespace VNCore::Ads::Networks::AdColonyNetwork {

/// Configures AdColony, once, and enables its wrappers when the SDK is ready.
class AdColonyInitializer : public NetworkInitializer {
public:
    AdColonyInitializer() : NetworkInitializer("adcolony") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;

private:
    template <class Wrapper>
    void AddZone(NetworkWrappers& wrappers, const std::optional<std::string>& zoneId, AdType adType);
    void OnConfigurationCompleted(const std::vector<std::string>& zones);

    OrderedMap<std::string, std::shared_ptr<CommonAdColonyWrapper>> wrappersByZoneId;
    bool initialized = false;
};

} // namespace VNCore::Ads::Networks::AdColonyNetwork
