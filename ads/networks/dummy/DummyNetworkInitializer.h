#pragma once

#include "ads/networks/NetworkInitializer.h"

namespace VNCore::Ads::Networks::Dummy {

/// Builds the network for development, which needs no SDK and never fails.
class DummyNetworkInitializer : public NetworkInitializer {
public:
    DummyNetworkInitializer() : NetworkInitializer("dummy") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;
};

} // namespace VNCore::Ads::Networks::Dummy
