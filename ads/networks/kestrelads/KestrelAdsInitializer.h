/*
 * Builds the KestrelAds wrappers for the network name "kestrelads", provided that StartSdk finds
 * the parameters it needs.
 */
#pragma once

#include "ads/networks/NetworkInitializer.h"

namespace VNCore::Ads {

/// Sets up KestrelAds.
class KestrelAdsInitializer : public NetworkInitializer {
public:
    KestrelAdsInitializer() : NetworkInitializer("kestrelads") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;

private:
    bool StartSdk(const NetworkParameters& parameters) const;
};

} // namespace VNCore::Ads
