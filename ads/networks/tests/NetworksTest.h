/*
 * Gives network tests an ads fixture with the sample SDKs installed, a way to script those SDKs
 * through the settings, and parameters that make the adapters work.
 */
#pragma once

#include "ads/mediation/tests/AdsFixture.h"
#include "ads/networks/AdNetworks.h"
#include "engine/device/Settings.h"
#include "platform/ads/standin/AdStandIns.h"

namespace VNCore {

/// The real adapters over the sample ads.
class NetworksTest : public AdsFixture<> {
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        Platform::InstallAdStandIns();
    }

    static void Script(const std::string& key, const Json& value)
    {
        // The key is nested below "sampleAds", so Script("a", 1) overrides {"sampleAds": {"a":
        // 1}}.
        Settings::Override({{"sampleAds", {{key, value}}}});
    }

    /// Parameters that suit every network. Both locations share their placements.
    static Json AllParameters()
    {
        // Rewarded ids are "video" and interstitial ids "page" under each key, which lets a test
        // tell from a placement which ad type it belongs to.
        return Json::parse(R"({
            "appId": "app", "appKey": "app", "gameId": "app", "AppSignature": "signed", "testMode": "TRUE",
            "rewardedZoneID": "video", "interstitialZoneID": "page",
            "instanceIdIncentivized": "video", "instanceIdInterstitial": "page",
            "incentivizedInterstitialIds": {"defaultScreen": "video", "PawnShopHurryTimer": "video"},
            "interstitialIds": {"defaultScreen": "page", "PawnShopHurryTimer": "page"}})");
    }
};

} // namespace VNCore
