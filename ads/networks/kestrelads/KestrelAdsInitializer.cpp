/*
 * Starts KestrelAds from the network's parameters, then offers a rewarded and an interstitial
 * wrapper to AddIfMapped. StartSdk decides whether there is anything to offer: if it returns
 * false, the SDK was not initialized and the result is empty.
 */
#include "ads/networks/kestrelads/KestrelAdsInitializer.h"

#include "ads/networks/kestrelads/KestrelAdsWrappers.h"

namespace VNCore::Ads {

namespace {

constexpr auto GAMEID_CONFIG_FIELD_NAME = "gameId";
constexpr auto TESTMODE_CONFIG_FIELD_NAME = "testMode";

} // namespace

NetworkWrappers KestrelAdsInitializer::Initialize(const NetworkSetup& setup)
{
    Extensions::Log(this, "Initialize start");
    if (!StartSdk(setup.parameters)) {
        VNDebug::LogError("No configuration for Kestrel Ads Network.");
        return {};
    }

    NetworkWrappers wrappers;
    AddIfMapped<RewardedKestrelAdsWrapper>(wrappers, setup, AdType::Rewarded, id);
    AddIfMapped<InterstitialKestrelAdsWapper>(wrappers, setup, AdType::Interstitial, id);
    Extensions::Log(this, "Initialize end");
    return wrappers;
}

bool KestrelAdsInitializer::StartSdk(const NetworkParameters& parameters) const
{
    const auto gameId = parameters.Text(GAMEID_CONFIG_FIELD_NAME);
    const auto testModeText = parameters.Text(TESTMODE_CONFIG_FIELD_NAME);
    // Both fields are required. A missing testMode is not taken to mean false, it keeps the
    // network from starting.
    if (!gameId || !testModeText) {
        Extensions::Log(this, "adsconfig json does not contain {0} for kestrelads network",
                        gameId ? "testMode" : "appId");
        return false;
    }

    // Case does not matter, so "True" turns test mode on, but any other text, such as "1" or
    // "yes", leaves it off.
    const bool testMode = ToLower(*testModeText) == "true";
    auto& sdk = Platform::Sdk<Platform::KestrelAdsSdk>();
    sdk.Initialize(*gameId, testMode);
    Extensions::Log(this, "{0}: Version: {1} || Supported: {2} || gameId: {3} || testMode: {4}", id, sdk.Version(),
                    sdk.IsSupported(), gameId, testMode);
    return true;
}

} // namespace VNCore::Ads
