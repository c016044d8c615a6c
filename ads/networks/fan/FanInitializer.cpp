/*
 * Creates the rewarded and interstitial wrappers whose ad types are mapped in the setup, and logs
 * each type that is not. With neither mapped the result is empty. The wrappers carry the setup's
 * instance id, not the initializer's own.
 */
#include "ads/networks/fan/FanInitializer.h"

#include "ads/networks/fan/FanWrappers.h"

namespace VNCore::Ads {

NetworkWrappers FanInitializer::Initialize(const NetworkSetup& setup)
{
    constexpr auto NoMap = "No network configurations for the network type: {0}";
    Extensions::Log(this, "Initialize start");
    Extensions::Log(this, "Initializing {0}", setup.networkInstanceId);

    NetworkWrappers wrappers;
    if (!AddIfMapped<RewardedFanWrapper>(wrappers, setup, AdType::Rewarded, setup.networkInstanceId))
        Extensions::Log(this, NoMap, AdType::Rewarded);
    if (!AddIfMapped<InterstitialFanWrapper>(wrappers, setup, AdType::Interstitial, setup.networkInstanceId))
        Extensions::Log(this, NoMap, AdType::Interstitial);
    Extensions::Log(this, "Initialize end");
    return wrappers;
}

} // namespace VNCore::Ads
