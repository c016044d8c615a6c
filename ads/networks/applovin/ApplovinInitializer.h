#pragma once

#include "ads/networks/NetworkInitializer.h"

namespace VNCore::Ads::Networks::ApplovinNetwork {

/// Sets up AppLovin with the key of the setting "applovin.sdkKey".
class ApplovinInitializer : public NetworkInitializer {
public:
    ApplovinInitializer() : NetworkInitializer("applovin-1") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;
};

} // namespace VNCore::Ads::Networks::ApplovinNetwork
