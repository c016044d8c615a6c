#include "ads/networks/admob/AdMobInitializer.h"

#include "ads/networks/admob/AdMobWrappers.h"

namespace VNCore::Ads::Networks::AdMob {

NetworkWrappers AdMobInitializer::Initialize(const NetworkSetup& setup)
{
    Extensions::Log(this, "Initialize start");
    Extensions::Log(this, "Initializing {0}", setup.networkInstanceId);
    const auto appId = setup.parameters.Text("appId");
    if (!appId) {
        Extensions::LogError(this, "No appId defined for network {0}.", setup.networkInstanceId);
        return {};
    }

    Extensions::Log(this, "AppId: {0}", *appId);
    auto& sdk = Platform::Sdk<Platform::AdMobSdk>();
    sdk.SetPausesAppOnIos(true);
    sdk.Initialize(*appId);

    NetworkWrappers wrappers;
    Extensions::Log(this, "Try init rewarded for placements");
    AddIfMapped<AdMobRewardedWrapper>(wrappers, setup, AdType::Rewarded, id, setup.eventProxy);
    AddIfMapped<AdMobInterstitialWrapper>(wrappers, setup, AdType::Interstitial, id, setup.eventProxy);
    Extensions::Log(this, "Initialize end");
    return wrappers;
}

} // namespace VNCore::Ads::Networks::AdMob
