#pragma once

#include "ads/networks/NetworkNamespaces.h"

#include <string>

namespace VNCore::Ads::Networks::ApplovinNetwork {

/// The names that AppLovin's messages contain.
namespace ApplovinEventNames {

inline constexpr std::string_view REWARDED_VIDEO_LOADED = "LOADEDREWARD";
inline constexpr std::string_view REWARDED_FAIL_LOADED = "LOADREWARDEDFAILED";
inline constexpr std::string_view REWARDED_DISPLAYED = "DISPLAYEDREWARDED";
inline constexpr std::string_view REWARDED = "REWARDAPPROVEDINFO";
inline constexpr std::string_view REWARDED_REJECTED = "REWARDREJECTED";
inline constexpr std::string_view REWARDED_TIMEOUT = "REWARDTIMEOUT";
inline constexpr std::string_view REWARDED_CLOSED_BY_USER = "USERCLOSEDEARLY";
inline constexpr std::string_view REWARDED_VIDEO_CLOSED = "HIDDENREWARDED";
inline constexpr std::string_view CLICKED = "CLICKED";
inline constexpr std::string_view VIDEO_BEGAN = "VIDEOBEGAN";
inline constexpr std::string_view VIDEO_STOPPED = "VIDEOSTOPPED";
inline constexpr std::string_view INTERSTITIAL_VIDEO_LOADED = "LOADEDINTER";
inline constexpr std::string_view INTERSTITIAL_FAIL_LOADED = "LOADINTERFAILED";
inline constexpr std::string_view INTERSTITIAL_DISPLAYED = "DISPLAYEDINTER";
inline constexpr std::string_view INTERSTITIAL_VIDEO_CLOSED = "HIDDENINTER";

} // namespace ApplovinEventNames

/// One message of AppLovin, parsed. Only a reward has an amount and a currency: "name|amount|currency".
struct ApplovinEvents {
    static constexpr char DELIMITER = '|';

    explicit ApplovinEvents(std::string_view eventString);

    /// Empty when the message holds no known name.
    std::string_view Name;
    double Amount = 0;
    std::string CurrencyName;
};

/// The receiver to which the SDK sends its messages.
class ApplovinListener : public Owner {
public:
    ApplovinListener();

    void OnAppLovinEventReceived(const std::string& message);

    Event<const std::string&> applovinEvent;
};

} // namespace VNCore::Ads::Networks::ApplovinNetwork
