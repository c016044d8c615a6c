/*
 * Turns one network's parameters into at most two demand-only wrappers, one for rewarded videos
 * and one for interstitials. The parameters are checked before the SDK is touched, then the SDK is
 * configured and started, and only after that are the wrappers built. Started app keys are
 * remembered, so setups that share a key start the SDK with it once.
 */
#include "ads/networks/ironsource/IronSourceInitializer.h"

#include "ads/networks/ironsource/IronSourceWrappers.h"
#include "framework/app/BuildConfig.h"

namespace VNCore::Ads {

using Platform::IronSourceAdUnits;
using Platform::IronSourceSdk;

namespace {

constexpr auto CONFIG_APP_KEY = "appKey";
constexpr auto CONFIG_REWARDED_ID = "instanceIdIncentivized";
constexpr auto CONFIG_INTERSTITIAL_ID = "instanceIdInterstitial";

} // namespace

NetworkWrappers IronSourceInitializer::Initialize(const NetworkSetup& setup)
{
    Extensions::Log(this, "Initialize start");
    const auto appKey = setup.parameters.Text(CONFIG_APP_KEY);
    const auto rewardedId = setup.parameters.Text(CONFIG_REWARDED_ID);
    const auto interstitialId = setup.parameters.Text(CONFIG_INTERSTITIAL_ID);
    if (!appKey) {
        Extensions::LogError(this, "No {0} defined for network {1}.", CONFIG_APP_KEY, setup.networkInstanceId);
        return {};
    }
    // One of the two ids is enough: with only instanceIdInterstitial set, the result holds a
    // single wrapper.
    if (!rewardedId && !interstitialId) {
        Extensions::LogError(this, "No ad types defined for {0}", setup.networkInstanceId);
        return {};
    }

    auto& sdk = Platform::Sdk<IronSourceSdk>();
    // Runs for every setup, even one whose app key was started before, so the latest consent is
    // the one the SDK was told last.
    sdk.SetClientSideCallbacks(true);
    sdk.SetConsent(setup.hasConsented);
    Extensions::Log(this, "Initializing {0}", setup.networkInstanceId);
    TryInitializeAgent(*appKey);

    NetworkWrappers wrappers;
    if (rewardedId) {
        Extensions::Log(this, "Initializing Rewarded. AppKey: {0} InstanceID: {1}", appKey, rewardedId);
        wrappers.Add(
            std::make_shared<RewardedIronSourceWrapper>(setup.networkInstanceId, *rewardedId, setup.eventProxy));
    }
    if (interstitialId) {
        Extensions::Log(this, "Initializing Interstitial. AppKey: {0} InstanceID: {1}", appKey, interstitialId);
        wrappers.Add(std::make_shared<InterstitialIronSourceWrapper>(setup.networkInstanceId, *interstitialId,
                                                                     setup.eventProxy));
    }
    if (setup.buildConfig.DebugBuild()) {
        sdk.ValidateIntegration();
        Extensions::Log(this, "AdvertiserId: {0}", sdk.GetAdvertiserId());
    }
    Extensions::Log(this, "Initialize end");
    return wrappers;
}

void IronSourceInitializer::TryInitializeAgent(const std::string& appKey)
{
    // Both ad units are named even if this setup has just one id, because a later setup with the
    // same key skips this call.
    if (initializedAppKeys.insert(appKey).second)
        Platform::Sdk<IronSourceSdk>().InitISDemandOnly(
            appKey, {IronSourceAdUnits::REWARDED_VIDEO, IronSourceAdUnits::INTERSTITIAL});
}

} // namespace VNCore::Ads
