/*
 * Turns the parameters of one Vungle instance into at most one wrapper for each ad type.
 * Initialize requires an app id, starts the SDK with it, and then builds a wrapper for each type
 * that has a placement map. The set of started app ids lives as long as the initializer, so
 * instances that share an id share one start.
 */
#include "ads/networks/vungle/VungleInitializer.h"

#include "framework/app/BuildConfig.h"
#include "framework/app/VNAppLifecycleManager.h"

namespace VNCore::Ads::Networks::Vungle {

using Platform::VungleConsent;
using Platform::VungleSdk;

namespace {

constexpr auto CONFIG_APP_KEY = "appId";

bool HasMap(const NetworkSetup& setup, AdType adType)
{
    // Asks only whether the key is there. A malformed map passes this check and is reported later
    // by CreateVungleWrapper, so it costs one ad type and not both.
    return setup.parameters.SpecificInfo.contains(LocationPlacementIdMap::ConfigKey(adType));
}

} // namespace

NetworkWrappers VungleInitializer::Initialize(const NetworkSetup& setup)
{
    const auto appId = setup.parameters.Text(CONFIG_APP_KEY);
    if (!appId) {
        Extensions::LogError(this, "No {0} defined for network {1}.", CONFIG_APP_KEY, setup.networkInstanceId);
        return {};
    }

    // Stored before the SDK starts, because the pause handler reads the member each time it runs.
    debugLogs = setup.buildConfig.debugLogs;
    TryInitializeAgent(*appId, setup.hasConsented, setup.eventProxy);
    if (!HasMap(setup, AdType::Rewarded) && !HasMap(setup, AdType::Interstitial)) {
        Extensions::LogError(this, "No ad types defined for {0}", setup.networkInstanceId);
        return {};
    }

    NetworkWrappers wrappers;
    if (const auto wrapper = CreateVungleWrapper(setup, AdType::Rewarded))
        wrappers.RewardedWrappers.push_back(wrapper);
    if (const auto wrapper = CreateVungleWrapper(setup, AdType::Interstitial))
        wrappers.InterstitialWrappers.push_back(wrapper);
    Extensions::Log(this, "Initialize end.");
    return wrappers;
}

void VungleInitializer::TryInitializeAgent(const std::string& key, bool hasConsented, IKestrelEventProxy& eventProxy)
{
    // The insertion reports false for a known key, so a second instance with the same app id
    // neither starts the SDK nor sends the consent again.
    if (!initializedAppKeys.insert(key).second)
        return;

    auto& sdk = Platform::Sdk<VungleSdk>();
    sdk.Initialize(key);
    RegisterGlobalEvents(eventProxy);
    sdk.SetConsentStatus(hasConsented ? VungleConsent::Accepted : VungleConsent::Denied, "1.0");
}

void VungleInitializer::RegisterGlobalEvents(IKestrelEventProxy& eventProxy)
{
    Platform::Sdk<VungleSdk>().Logged.Add(
        this, [this](const std::string& text) { Extensions::Log(this, "OnLogEvent: {0}", text); });
    // Runs on pausing and on resuming, and sets the logging again both times.
    eventProxy.PauseEvent.Add(this, [this](bool paused) {
        Platform::Sdk<VungleSdk>().SetPaused(paused);
        Platform::Sdk<VungleSdk>().SetLogging(debugLogs);
    });
    eventProxy.ShutdownEvent.Add(this, [this] { EndLifetime(); });
}

std::shared_ptr<VungleWrapper> VungleInitializer::CreateVungleWrapper(const NetworkSetup& setup, AdType adType) const
{
    // A missing map is no error here, since an instance may offer just one ad type; Initialize has
    // already reported the case where both are missing.
    if (!HasMap(setup, adType))
        return nullptr;
    if (auto map = LocationPlacementIdMap::TryGetPlacementMapFromNetworkConfig(setup.parameters, adType))
        return std::make_shared<VungleWrapper>(std::move(*map), setup.networkInstanceId, adType, setup.eventProxy);

    Extensions::LogError(this, "No {0} placement map for {1} network.", adType, setup.networkInstanceId);
    return nullptr;
}

} // namespace VNCore::Ads::Networks::Vungle
