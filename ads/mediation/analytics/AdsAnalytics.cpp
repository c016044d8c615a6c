/*
 * Turns each step of the mediation into a named analytics event. Every Log method builds a
 * temporary AdsEvent, chains the parameters onto it in sending order and ends with SendTo, which
 * passes name and parameters to the hub. The small helpers of AdsEvent keep the parameter keys in
 * one place, so that events about the same load, impression or network can be matched by equal
 * keys. No state is kept between events.
 */
#include "ads/mediation/analytics/AdsAnalytics.h"

#include "ads/mediation/networks/INetwork.h"
#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {
namespace {

/// Collects the parameters of one event in the order in which they are sent.
class AdsEvent {
public:
    explicit AdsEvent(std::string eventName) : name(std::move(eventName)) {}

    // Returns the event itself for chaining. The temporary lives until the end of the full
    // expression, so the references remain valid up to SendTo.
    template <class Value>
    AdsEvent& Add(std::string key, const Value& value)
    {
        parameters.emplace_back(std::move(key), value);
        return *this;
    }

    // Leaves the key out altogether when there is no value, whereas Add given an optional still
    // adds the key.
    template <class Value>
    AdsEvent& AddIfKnown(std::string key, const std::optional<Value>& value)
    {
        return value ? Add(std::move(key), *value) : *this;
    }

    // Overload resolution prefers this to the template for a TimeSpan, also when AddIfKnown
    // unwraps one. The span is sent as milliseconds in a double, so 1.5 seconds becomes 1500.0 and
    // fractions of a millisecond are kept.
    AdsEvent& Add(std::string key, TimeSpan span)
    {
        return Add(std::move(key), std::chrono::duration<double, std::milli>(span).count());
    }

    // In the events that carry two locations, this key holds the actual one, and "game_location"
    // holds the one the game asked for.
    AdsEvent& Location(const AdLocation& location) { return Add("vadlocation", location.Name()); }
    AdsEvent& GameLocation(const AdImpression& impression)
    {
        return Add("game_location", impression.gameLocation.Name());
    }
    // Puts the game's location first. The events that send the actual one first call the two
    // helpers separately.
    AdsEvent& Locations(const AdImpression& impression)
    {
        return GameLocation(impression).Location(impression.actualLocation);
    }
    // Uses the configured name, so a rewarded ad is reported as "incentivizedInterstitial".
    AdsEvent& Type(AdType type) { return Add("vadtype", AdTypeConverter::AdTypeToString(type)); }
    AdsEvent& Network(const RankedNetwork& network) { return Add("vadnetwork", network.networkId.Id()); }
    // The overloads choose the key by the kind of attempt, so a load id and an impression id
    // cannot end up under each other's key.
    AdsEvent& Id(const AdLoad& load) { return Add("vcache_request_id", load.loadRequestId); }
    AdsEvent& Id(const AdImpression& impression) { return Add("vimpression_id", impression.impressionId); }

    // Converts the index counted from 0 into an order counted from 1: index 0 is sent as 1. An
    // index of -1 gives 0, which is logged as an error but sent all the same.
    AdsEvent& NetworkOrder(const RankedNetwork& network)
    {
        constexpr auto Key = "vadnetwork_order";
        const int order = network.backfillIndex + 1;
        if (order <= 0)
            Extensions::LogError(this, "Parameter {0} is 1 based. However, in {1} we are logging with {2}.", Key, name,
                                 order);
        return Add(Key, order);
    }

    // Adds one parameter for each criterion in the results, with its key chosen by the ParameterOf
    // overload for the criterion's enum. A criterion without a key is logged and skipped, and the
    // others are still sent.
    template <class CriterionType>
    AdsEvent& Criteria(const CriteriaResults<CriterionType>& results)
    {
        for (const auto& [type, result] : results.ByType()) {
            if (const char* key = ParameterOf(type))
                Add(key, result);
            else
                Extensions::LogError(
                    this, "[{0}]: Analytics is missing an analytic parameter for {1}! Criterion result was {2}", name,
                    type, result);
        }
        return *this;
    }

    // Nothing reaches the hub before this call, so a chain that does not end with it reports
    // nothing.
    void SendTo(IAnalytics& analytics) const { analytics.SendEvent(name, parameters); }

private:
    // A new show criterion needs a case here. Without one the result is null, and Criteria logs an
    // error in place of adding the parameter.
    static const char* ParameterOf(ShowCriterionType type)
    {
        switch (type) {
        case ShowCriterionType::GameCriteria:
            return "game_criteria";
        case ShowCriterionType::TimeToFirstAd:
            return "time_to_first_ad";
        case ShowCriterionType::CutOffInSeconds:
            return "cut_off";
        case ShowCriterionType::Cap:
            return "cap";
        }
        return nullptr;
    }

    // Whatever is not Cap is reported as "game_criteria", so this overload never returns null, and
    // a further load criterion would share that key without an error.
    static const char* ParameterOf(LoadCriterionType type)
    {
        return type == LoadCriterionType::Cap ? "cap" : "game_criteria";
    }

    std::string name;
    AnalyticsParameters parameters;
};

// Without an exception there is no code, and the caller omits the parameter. An AdNetworkException
// with the code "3" gives "3", while one with an empty code, or an exception of another type,
// gives "-666".
std::optional<std::string> ErrorCodeOf(const std::exception* error)
{
    if (!error)
        return std::nullopt;
    const auto* networkError = dynamic_cast<const AdNetworkException*>(error);
    return networkError && !networkError->ErrorCode.empty() ? networkError->ErrorCode : "-666";
}

} // namespace

// The check reads the member, as the parameter has been moved from. It throws on null, which lets
// the Log methods dereference the hub unchecked.
AdsAnalytics::AdsAnalytics(std::shared_ptr<IAnalytics> hub) : analytics(std::move(hub))
{
    Extensions::ThrowIfNull(analytics, "adsAnalytics");
}

// A missing identifier is still passed on under its key, but a missing error message leaves
// "error_msg" out, so the presence of that key marks a failure.
void AdsAnalytics::LogGetAdsConfig(TimeSpan downloadTime, const std::optional<std::string>& jsonIdentifier,
                                   const std::string& jsonSource, const std::optional<std::string>& errorMsg) const
{
    AdsEvent("vn_ads_config")
        .Add("download_time", downloadTime)
        .Add("json_identifier", jsonIdentifier)
        .Add("json_source", jsonSource)
        .AddIfKnown("error_msg", errorMsg)
        .SendTo(*analytics);
}

// Names no network, since it reports the load of the location as a whole. The requests to single
// networks follow under the same load id.
void AdsAnalytics::LogAdPreLoadStarted(const AdLoad& load) const
{
    AdsEvent("vn_ads_cache_started").Id(load).Type(load.adType).Location(load.actualLocation).SendTo(*analytics);
}

void AdsAnalytics::LogAdLoadRequest(const AdLoad& load, const RankedNetwork& network) const
{
    AdsEvent("vn_ads_request")
        .Id(load)
        .Network(network)
        .Type(load.adType)
        .Location(load.actualLocation)
        .NetworkOrder(network)
        .SendTo(*analytics);
}

// The completion flag and the abort flag are sent separately, so an aborted load can be told from
// one that failed. The load time is left out when it is not known.
void AdsAnalytics::LogAdLoadCompleted(const AdLoad& load, const RankedNetwork& network,
                                      const AdLoadOutcome& outcome) const
{
    AdsEvent("vn_ads_cache_completed")
        .Location(load.actualLocation)
        .Network(network)
        .Type(load.adType)
        .Add("vcache_completed", outcome.loadCompleted)
        .Id(load)
        .Add("aborted", outcome.aborted)
        .NetworkOrder(network)
        .AddIfKnown("vcache_load_time", outcome.loadTime)
        .SendTo(*analytics);
}

// Sends the outcome of each criterion next to whether an ad was available, which shows if a denied
// load would have found one already there.
void AdsAnalytics::LogAdLoadDenied(const AdLoad& load, bool adAvailable, const LoadCriteriaResults& results) const
{
    AdsEvent("vn_ads_cache_denied")
        .Location(load.actualLocation)
        .Type(load.adType)
        .Add("ad_available", adAvailable)
        .Id(load)
        .Criteria(results)
        .SendTo(*analytics);
}

// Sends the actual location before the game's, and no network.
void AdsAnalytics::LogAdImpressionRequested(const AdImpression& impression) const
{
    AdsEvent("vn_ads_impression_requested")
        .Location(impression.actualLocation)
        .Type(impression.adType)
        .Id(impression)
        .GameLocation(impression)
        .SendTo(*analytics);
}

void AdsAnalytics::LogAdImpressionAvailable(const AdImpression& impression, const RankedNetwork& network,
                                            const AdShowCounts& counts) const
{
    AdsEvent("vn_ads_impression_available")
        .Locations(impression)
        .Network(network)
        .Add("vadsession_order", counts.sessionOrder)
        .Add("vadsession_loc_order", counts.sessionLocationOrder)
        .Add("vaduser_order", counts.userOrder)
        .Type(impression.adType)
        .Id(impression)
        .NetworkOrder(network)
        .SendTo(*analytics);
}

// The availability flag is independent of the criteria, so it distinguishes a denial that held
// back a ready ad from one with nothing to show.
void AdsAnalytics::LogAdImpressionDenied(const AdImpression& impression, bool adAvailable,
                                         const ShowCriteriaResults& results) const
{
    AdsEvent("vn_ads_impression_denied")
        .Locations(impression)
        .Type(impression.adType)
        .Add("ad_available", adAvailable)
        .Id(impression)
        .Criteria(results)
        .SendTo(*analytics);
}

void AdsAnalytics::LogAdLostImpression(const AdImpression& impression) const
{
    AdsEvent("vn_ads_lost_impression").Locations(impression).Type(impression.adType).Id(impression).SendTo(*analytics);
}

// The optional load id goes out under the same key as in the load events, which ties the
// impression to the load that supplied it. When it is unknown the key is missing, and the event is
// sent without that tie.
void AdsAnalytics::LogAdImpression(const AdImpression& impression, const RankedNetwork& network,
                                   const AdShowCounts& counts, const std::optional<std::string>& loadRequestId) const
{
    AdsEvent("vn_ads_impression")
        .Location(impression.actualLocation)
        .GameLocation(impression)
        .Network(network)
        .Add("vadsession_loc_order", counts.sessionLocationOrder)
        .Add("vadsession_order", counts.sessionOrder)
        .Type(impression.adType)
        .Add("vaduser_order", counts.userOrder)
        .Id(impression)
        .AddIfKnown("vcache_request_id", loadRequestId)
        .NetworkOrder(network)
        .SendTo(*analytics);
}

void AdsAnalytics::LogAdImpressionClicked(const AdImpression& impression, const RankedNetwork& network) const
{
    AdsEvent("vn_ads_impression_clicked")
        .Locations(impression)
        .Type(impression.adType)
        .Network(network)
        .Id(impression)
        .NetworkOrder(network)
        .SendTo(*analytics);
}

// Sent for both outcomes, so the "complete" flag, and not the event itself, tells whether the ad
// was completed.
void AdsAnalytics::LogAdImpressionCompleted(const AdImpression& impression, const RankedNetwork& network,
                                            bool completed) const
{
    AdsEvent("vn_ads_impression_completed")
        .Locations(impression)
        .Network(network)
        .Add("complete", completed)
        .Id(impression)
        .Type(impression.adType)
        .NetworkOrder(network)
        .SendTo(*analytics);
}

// The error may be null: the event is still sent, only without "network_error_code".
void AdsAnalytics::LogAdImpressionNetworkError(const AdImpression& impression, const RankedNetwork& network,
                                               const std::exception* error) const
{
    AdsEvent("vn_ads_network_error")
        .Locations(impression)
        .Type(impression.adType)
        .Network(network)
        .Id(impression)
        .NetworkOrder(network)
        .AddIfKnown("network_error_code", ErrorCodeOf(error))
        .SendTo(*analytics);
}

} // namespace VNCore::Ads
