#pragma once

#include "ads/networks/NetworkInitializer.h"

namespace VNCore::Ads::Networks::AdMob {

/// Sets up Google Mobile Ads.
class AdMobInitializer : public NetworkInitializer {
public:
    AdMobInitializer() : NetworkInitializer("adx") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;
};

} // namespace VNCore::Ads::Networks::AdMob
