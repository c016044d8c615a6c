#include "ads/networks/applovin/ApplovinInitializer.h"

#include "ads/networks/applovin/ApplovinWrappers.h"
#include "engine/device/Settings.h"
#include "platform/ads/sdks/ApplovinSdk.h"

namespace VNCore::Ads::Networks::ApplovinNetwork {

NetworkWrappers ApplovinInitializer::Initialize(const NetworkSetup& setup)
{
    Extensions::Log(this, "Initialize start");
    const auto listener = std::make_shared<ApplovinListener>();
    auto& sdk = Platform::Sdk<Platform::ApplovinSdk>();
    sdk.SetSdkKey(Settings::Get<std::string>("applovin.sdkKey", ""));
    sdk.Initialize();
    sdk.SetHasUserConsent(setup.hasConsented ? "true" : "false");

    NetworkWrappers wrappers;
    const auto addIfZoned = [&](const auto& wrapper) {
        if (wrapper->Init(setup.parameters, listener))
            wrappers.Add(wrapper);
    };
    addIfZoned(std::make_shared<RewardedApplovinWrapper>(id));
    addIfZoned(std::make_shared<InterstitialApplovinWrapper>(id));
    Extensions::Log(this, "Initialize end");
    return wrappers;
}

} // namespace VNCore::Ads::Networks::ApplovinNetwork
