#pragma once

#include "ads/networks/NetworkInitializer.h"

namespace VNCore::Ads {

/// Builds the wrappers of the Audience Network, whose SDK needs no start.
class FanInitializer : public NetworkInitializer {
public:
    FanInitializer() : NetworkInitializer("facebookaudience") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;
};

} // namespace VNCore::Ads
