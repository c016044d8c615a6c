#pragma once

#include "ads/networks/NetworkInitializer.h"

namespace VNCore::Ads {

/// Sets up Chartboost, with its automatic caching switched off.
class ChartboostInitializer : public NetworkInitializer {
public:
    ChartboostInitializer() : NetworkInitializer("chartboost") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;

private:
    bool InitChartboostSdk(const NetworkParameters& parameters, bool hasConsented);
    void OnChartboostInitialized(bool success);
};

} // namespace VNCore::Ads
