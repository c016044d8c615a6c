/*
 * Starts the Chartboost SDK from the network's parameters and then builds a wrapper for each ad
 * type that the setup maps. Missing credentials end it with an empty set of wrappers, before the
 * SDK is touched. The SDK reports its own outcome through an event that is only logged.
 */
#include "ads/networks/chartboost/ChartboostInitializer.h"

#include "ads/networks/chartboost/ChartboostWrappers.h"

namespace VNCore::Ads {

namespace {

constexpr auto APPID_CONFIG_FIELD_NAME = "appId";
constexpr auto APPSIGN_CONFIG_FIELD_NAME = "AppSignature";

} // namespace

NetworkWrappers ChartboostInitializer::Initialize(const NetworkSetup& setup)
{
    Extensions::Log(this, "Initialize start");
    if (!InitChartboostSdk(setup.parameters, setup.hasConsented))
        return {};

    NetworkWrappers wrappers;
    AddIfMapped<RewardedChartboostWrapper>(wrappers, setup, AdType::Rewarded, id);
    AddIfMapped<InterstitialChartboostWrapper>(wrappers, setup, AdType::Interstitial, id);
    Extensions::Log(this, "Initialize end");
    return wrappers;
}

// True means that both credentials were present and the SDK was configured. It says nothing of
// whether the SDK came up, which only OnChartboostInitialized hears.
bool ChartboostInitializer::InitChartboostSdk(const NetworkParameters& parameters, bool hasConsented)
{
    const auto appId = parameters.Text(APPID_CONFIG_FIELD_NAME);
    const auto signature = parameters.Text(APPSIGN_CONFIG_FIELD_NAME);
    if (!appId || !signature) {
        Extensions::LogError(this, "[initChartboostSDK] adsconfig json does not contain {0} for chartboost network",
                             appId ? "appSign" : "appId");
        return false;
    }

    auto& sdk = Platform::Sdk<Platform::ChartboostSdk>();
    sdk.CreateWithAppId(*appId, *signature);
    sdk.DidInitialize.Add(this, &ChartboostInitializer::OnChartboostInitialized);
    // ChartboostWrapper requests each ad itself, and tells failed loads from failed shows by the
    // requests it has recorded.
    sdk.SetAutoCacheAds(false);
    sdk.SetPIDataUseConsent(hasConsented ? 1 : 0);
    return true;
}

void ChartboostInitializer::OnChartboostInitialized(bool success)
{
    if (success)
        Extensions::Log(this, "[OnChartboostInitialized] ChartboostSDK initialized successfully.");
    else
        Extensions::LogError(this, "[OnChartboostInitialized] ChartboostSDK initialization error.");
}

} // namespace VNCore::Ads
