#include "ads/networks/applovin/ApplovinEvents.h"

#include "framework/utilities/Extensions.h"
#include "platform/ads/sdks/ApplovinSdk.h"

namespace VNCore::Ads::Networks::ApplovinNetwork {

using namespace ApplovinEventNames;

ApplovinEvents::ApplovinEvents(std::string_view eventString)
{
    constexpr std::array ByPrecedence{REWARDED,
                                      REWARDED_VIDEO_LOADED,
                                      REWARDED_VIDEO_CLOSED,
                                      REWARDED_FAIL_LOADED,
                                      CLICKED,
                                      REWARDED_REJECTED,
                                      REWARDED_CLOSED_BY_USER,
                                      REWARDED_TIMEOUT,
                                      REWARDED_DISPLAYED,
                                      VIDEO_BEGAN,
                                      VIDEO_STOPPED,
                                      INTERSTITIAL_DISPLAYED,
                                      INTERSTITIAL_FAIL_LOADED,
                                      INTERSTITIAL_VIDEO_CLOSED,
                                      INTERSTITIAL_VIDEO_LOADED};
    const auto found = std::ranges::find_if(
        ByPrecedence, [&](std::string_view name) { return eventString.find(name) != std::string_view::npos; });
    if (found != ByPrecedence.end())
        Name = *found;
    if (Name != REWARDED)
        return;

    const std::vector<std::string> fields = Split(eventString, DELIMITER);
    if (fields.size() > 1) {
        bool isNumber = false;
        Amount = QString::fromStdString(fields[1]).toDouble(&isNumber);
        if (!isNumber)
            Extensions::LogError(this, "Amount returned by AppLovin is not a double.\nAmount={0}", fields[1]);
    }
    if (fields.size() > 2)
        CurrencyName = fields[2];
}

ApplovinListener::ApplovinListener()
{
    static constexpr auto Name = "ApplovinListener";
    auto& sdk = Platform::Sdk<Platform::ApplovinSdk>();
    sdk.SetReceiver(Name);
    sdk.MessageSent.Add(this, [this](const std::string& receiver, const std::string& message) {
        if (receiver == Name)
            OnAppLovinEventReceived(message);
    });
}

void ApplovinListener::OnAppLovinEventReceived(const std::string& message)
{
    Extensions::Log(this, "RECEIVED... {0}", message);
    applovinEvent.Raise(message);
}

} // namespace VNCore::Ads::Networks::ApplovinNetwork
