/*
 * Starts the AdColony SDK with up to two zones, one for interstitial and one for rewarded ads, and
 * returns their wrappers at once. They are enabled later, when the SDK reports its configuration;
 * wrappersByZoneId keeps them until then and supplies the zone ids for Configure.
 */
#include "ads/networks/adcolony/AdColonyInitializer.h"

namespace VNCore::Ads::Networks::AdColonyNetwork {

NetworkWrappers AdColonyInitializer::Initialize(const NetworkSetup& setup)
{
    // Reads and sets the flag in one step, so a second call returns no wrappers and does not
    // configure the SDK again.
    if (std::exchange(initialized, true)) {
        Extensions::LogWarning(this, "Multiple zones not supported for AdColony.", SourceTypes::Ads);
        return {};
    }
    const auto appId = setup.parameters.Text("appId");
    if (!appId) {
        Extensions::LogError(this, "Failed to get AppId from config: {0}", VNStatusCode::FILE_NOT_FOUND,
                             SourceTypes::Ads, appId);
        return {};
    }

    NetworkWrappers wrappers;
    AddZone<InterstitialAdColonyWrapper>(wrappers, setup.parameters.Text("interstitialZoneID"), AdType::Interstitial);
    AddZone<RewardedAdColonyWrapper>(wrappers, setup.parameters.Text("rewardedZoneID"), AdType::Rewarded);

    auto& sdk = Platform::Sdk<Platform::AdColonySdk>();
    const auto zoneIds = wrappersByZoneId | std::views::keys;
    // Listening starts before Configure, so that a prompt answer is not missed, and after the
    // zones are added, since the handler walks them.
    sdk.ConfigurationCompleted.Add(this, &AdColonyInitializer::OnConfigurationCompleted);
    sdk.Configure(*appId, {.gdprRequired = true, .gdprConsentString = setup.hasConsented ? "1" : "0"},
                  {zoneIds.begin(), zoneIds.end()});
    return wrappers;
}

template <class Wrapper>
void AdColonyInitializer::AddZone(NetworkWrappers& wrappers, const std::optional<std::string>& zoneId, AdType adType)
{
    if (!zoneId)
        return;
    // The first ad type to claim a zone keeps it. If both settings say z1, the interstitial
    // wrapper is made and the rewarded one is refused.
    if (wrappersByZoneId.count(*zoneId))
        return Extensions::LogError(this, "The zone {0} cannot also serve {1} ads.", *zoneId, adType);

    Extensions::Log(this, "Adding {0} Wrapper", SourceTypes::Ads, adType);
    const auto wrapper = std::make_shared<Wrapper>(id, *zoneId);
    wrappersByZoneId[*zoneId] = wrapper;
    wrappers.Add(wrapper);
}

void AdColonyInitializer::OnConfigurationCompleted(const std::vector<std::string>& zones)
{
    if (zones.empty())
        return Extensions::Log(this, "AdColony Configuration failed with null zones. Wrappers will stay disabled.");

    for (const auto& [zoneId, wrapper] : wrappersByZoneId) {
        Extensions::Log(this, "Wrapper enabled for zoneId: {0}", zoneId);
        wrapper->Enable();
    }
}

} // namespace VNCore::Ads::Networks::AdColonyNetwork
