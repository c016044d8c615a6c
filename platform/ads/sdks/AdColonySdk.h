#pragma once

#include "platform/Sdk.h"

#include <string>
#include <vector>

namespace Platform {

/// One loaded ad of a zone.
struct AdColonyAd {
    std::string zoneId;
    std::string id;

    bool operator==(const AdColonyAd&) const = default;
};

/// The player's consent as AdColony takes it.
struct AdColonyOptions {
    bool gdprRequired = false;
    std::string gdprConsentString;
};

/// What we use of AdColony. Its events concern every zone and come on the main thread.
class AdColonySdk {
public:
    virtual ~AdColonySdk() = default;

    virtual void Configure(const std::string& appId, const AdColonyOptions& options,
                           const std::vector<std::string>& zoneIds) = 0;
    virtual void RequestInterstitialAd(const std::string& zoneId) = 0;
    virtual void ShowAd(const AdColonyAd& ad) = 0;

    /// With the zones that can serve ads.
    Event<const std::vector<std::string>&> ConfigurationCompleted;
    Event<const AdColonyAd&> RequestSucceeded;
    /// With the zone's id.
    Event<const std::string&> RequestFailed;
    Event<const AdColonyAd&> Opened;
    Event<const AdColonyAd&> Closed;
    Event<const AdColonyAd&> Clicked;
    Event<const AdColonyAd&> Expiring;
    Event<const AdColonyAd&> AudioStarted;
    Event<const AdColonyAd&> AudioStopped;
    Event<const AdColonyAd&> LeftApplication;
    /// With the zone's id, the success, and the reward's name and amount.
    Event<const std::string&, bool, const std::string&, int> RewardGranted;
};

} // namespace Platform
