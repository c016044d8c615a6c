#pragma once

#include "ads/networks/NetworkInitializer.h"

namespace Kestrel {

/// Builds the network for development, which needs no SDK and never fails.
class DummyNetworkInitializer : public NetworkInitializer {
public:
    DummyNetworkInitializer() : NetworkInitializer("dummy") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;
};

} // namespace Kestrel
