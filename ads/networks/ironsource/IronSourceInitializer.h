#pragma once

#include "ads/networks/NetworkInitializer.h"

namespace VNCore::Ads {

/// Sets up IronSource in its demand-only mode, once for each app key.
class IronSourceInitializer : public NetworkInitializer {
public:
    IronSourceInitializer() : NetworkInitializer("supersonic") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;

private:
    void TryInitializeAgent(const std::string& appKey);

    std::set<std::string> initializedAppKeys;
};

} // namespace VNCore::Ads
