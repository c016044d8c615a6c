/*
 * Turns the configuration of one ad type into the lists of criteria that decide whether its ads
 * load and show. The Make functions collect the settings of the locations into one criterion each,
 * or give null when no location sets anything, and the factory strips the nulls from the lists.
 * The criteria keep no history of their own: each question brings the show history with it, so one
 * object can serve for as long as its configuration does. Both the cap and the cut-off look up the
 * actual location and let a location without settings pass.
 */
#include "ads/mediation/criteria/CriteriaFactory.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::Ads::Mediation::Criteria {
namespace {

/// Allows a location so many ads in any period.
class CapCriterion : public ILoadAdCriterion, public IShowAdCriterion, public IExpirableShowAdCriterion {
public:
    // One object serves as a load criterion and as both kinds of show criterion, so each base is
    // told its type separately.
    CapCriterion(std::map<AdLocation, AdCapParameters> caps, AdType type, std::shared_ptr<ITimeService> clock)
        : ILoadAdCriterion(LoadCriterionType::Cap), IShowAdCriterion(ShowCriterionType::Cap),
          IExpirableShowAdCriterion(ShowCriterionType::Cap),
          timeService(Extensions::ThrowIfNull(std::move(clock), "timeService")), parametersByLocation(std::move(caps)),
          adType(type)
    {
    }

    bool CanLoadAd(const AdLocation& adLocation, const IReadOnlyMediatorInfoState& history) const override
    {
        // Loading stops under the same rule as showing, so no ad is fetched for a location whose
        // cap is reached.
        return !TimeToFreeSlot(adLocation, history);
    }

    bool CanShowAd(const AdLocation&, const AdLocation& actualLocation,
                   const IReadOnlyMediatorInfoState& history) const override
    {
        return !TimeToFreeSlot(actualLocation, history);
    }

    bool CanShowAd(const AdLocation&, const AdLocation& actualLocation, std::optional<TimeSpan>& expirationTime,
                   const IReadOnlyMediatorInfoState& history) const override
    {
        // The out value is overwritten on each call: none when the ad may show, otherwise the wait
        // until the oldest counted show leaves the period.
        expirationTime = TimeToFreeSlot(actualLocation, history);
        return !expirationTime;
    }

private:
    /// None while the cap is not reached.
    std::optional<TimeSpan> TimeToFreeSlot(const AdLocation& location, const IReadOnlyMediatorInfoState& history) const
    {
        // With an amount of 2, a period of one hour and shows at 10:00 and 10:30, the answer at
        // 10:45 is 10:00 + 1 h - 10:45 = 15 minutes. At 11:00 the first show no longer counts, one
        // show is left, and the answer is none.
        const auto found = parametersByLocation.find(location);
        if (found == parametersByLocation.end()) {
            Extensions::Log(this, "Non configured adLocation {0} for cap criterion.", location);
            return std::nullopt;
        }

        const AdCapParameters& cap = found->second;
        // MediatorInfoState returns no more times than it was built to remember, so a cap takes
        // effect only if its amount is not above that number.
        const auto shows = history.GetAdsTimestampsInInterval(adType, location, cap.Period);
        if (std::ssize(shows) < cap.Amount)
            return std::nullopt;
        // An amount of zero is reached without a show. There is then no oldest show to wait for,
        // and taking the minimum of an empty range would be undefined, so the wait is the longest
        // possible.
        return shows.empty() ? TimeSpan::max() : std::ranges::min(shows) + cap.Period - timeService->UtcNow();
    }

    std::shared_ptr<ITimeService> timeService;
    std::map<AdLocation, AdCapParameters> parametersByLocation;
    AdType adType;
};

/// Keeps a gap after any full-screen ad of this session.
class CutOffCriterion : public IShowAdCriterion {
public:
    explicit CutOffCriterion(std::map<AdLocation, double> cutOffs)
        : IShowAdCriterion(ShowCriterionType::CutOffInSeconds), cutOffInMilliseconds(std::move(cutOffs))
    {
    }

    bool CanShowAd(const AdLocation&, const AdLocation& actualLocation,
                   const IReadOnlyMediatorInfoState& history) const override
    {
        // A location gets into the map only with a positive cut-off, so a missing one means that
        // no gap is asked for.
        const auto found = cutOffInMilliseconds.find(actualLocation);
        if (found == cutOffInMilliseconds.end())
            return true;

        // A duration of doubles takes the stored number as it is, and the comparison below then
        // happens in doubles without cutting off fractions.
        const std::chrono::duration<double, std::milli> cutOff(found->second);
        // Both types are asked without a location, so a rewarded ad at one place also holds back
        // an interstitial at another. No ad in this session passes. The gap must be exceeded: with
        // 60 seconds, an ad is refused at 60.000 and allowed at 60.001.
        return std::ranges::all_of(std::array{AdType::Interstitial, AdType::Rewarded}, [&](AdType type) {
            const auto sinceLastAd = history.GetTimeSinceLastAdInSession(type);
            return !sinceLastAd || *sinceLastAd > cutOff;
        });
    }

private:
    std::map<AdLocation, double> cutOffInMilliseconds;
};

/// Keeps the start of a session free of ads.
class TimeToFirstAdCriterion : public IShowAdCriterion {
public:
    explicit TimeToFirstAdCriterion(TimeSpan time)
        : IShowAdCriterion(ShowCriterionType::TimeToFirstAd), timeToFirstAd(time)
    {
    }

    bool CanShowAd(const AdLocation&, const AdLocation&, const IReadOnlyMediatorInfoState& history) const override
    {
        // Strictly greater: with 30 seconds, the session's first ad is still refused at exactly 30
        // seconds.
        return history.GetTimeSinceSessionStarted() > timeToFirstAd;
    }

private:
    TimeSpan timeToFirstAd;
};

// Each of these is null when the configuration does not ask for it.

std::shared_ptr<CapCriterion> MakeCap(const AdTypeMediationConfig& config, AdType type,
                                      const std::shared_ptr<ITimeService>& timeService)
{
    std::map<AdLocation, AdCapParameters> caps;
    for (const auto& [location, settings] : config.LocationsConfig) {
        if (settings.Cap)
            caps.emplace(location, *settings.Cap);
    }
    // Null rather than a criterion without locations, which would log a line for every location it
    // is asked about.
    return caps.empty() ? nullptr : std::make_shared<CapCriterion>(std::move(caps), type, timeService);
}

std::shared_ptr<CutOffCriterion> MakeCutOff(const AdTypeMediationConfig& config)
{
    std::map<AdLocation, double> cutOffs;
    // Zero and negative cut-offs are left out. The others become whole milliseconds: 1.2344
    // seconds is stored as 1234.
    for (const auto& [location, settings] : config.LocationsConfig) {
        if (settings.CutOffInSeconds > 0)
            cutOffs.emplace(location, std::round(settings.CutOffInSeconds * 1000));
    }
    return cutOffs.empty() ? nullptr : std::make_shared<CutOffCriterion>(std::move(cutOffs));
}

std::shared_ptr<TimeToFirstAdCriterion> MakeTimeToFirstAd(const AdTypeMediationConfig& config)
{
    const TimeSpan time = config.TimeToFirstAd;
    // Zero means that the setting is off. A criterion of zero would still refuse an ad at the very
    // instant the session starts.
    return time == TimeSpan::zero() ? nullptr : std::make_shared<TimeToFirstAdCriterion>(time);
}

// Callers must name the kind, as it cannot be deduced from a braced list. The order of the
// remaining criteria is kept.
template <class Kind>
CriterionList<Kind> WithoutNulls(CriterionList<Kind> criteria)
{
    std::erase(criteria, nullptr);
    return criteria;
}

} // namespace

CriteriaFactory::CriteriaFactory(GameCriteria gameCriteria, std::shared_ptr<ITimeService> clock)
    : arguments(std::move(gameCriteria)), timeService(Extensions::ThrowIfNull(std::move(clock), "timeService"))
{
    // The lambda is a template because load and show criteria have different type enums. A null
    // criterion is fine, since the game need not supply any. The type matters because the mediator
    // files each result under it, and a game criterion posing as a cap could not be told from the
    // real one.
    const auto check = []<class CriterionType>(const Criterion<CriterionType>* criterion) {
        if (criterion && criterion->Type != CriterionType::GameCriteria)
            throw std::invalid_argument("Every game-made criterion should be of GameCriteria type.");
    };
    check(arguments.InterstitialLoadAdCriterion.get());
    check(arguments.InterstitialShowAdCriterion.get());
    check(arguments.RewardedLoadAdCriterion.get());
    check(arguments.RewardedShowAdCriterion.get());
}

AdTypeCriteria<IShowAdCriterion> CriteriaFactory::CreateInterstitialCriteria(const AdTypeMediationConfig& config) const
{
    // The load list and the show list share this one cap. If it is null, it is dropped from both.
    const auto cap = MakeCap(config, AdType::Interstitial, timeService);
    return {WithoutNulls<ILoadAdCriterion>({arguments.InterstitialLoadAdCriterion, cap}),
            WithoutNulls<IShowAdCriterion>(
                {arguments.InterstitialShowAdCriterion, MakeTimeToFirstAd(config), MakeCutOff(config), cap})};
}

AdTypeCriteria<IExpirableShowAdCriterion>
CriteriaFactory::CreateRewardedCriteria(const AdTypeMediationConfig& config) const
{
    // The criterion is built only to learn whether the configuration asks for it. The setting is
    // reported and then has no effect on rewarded ads.
    if (MakeTimeToFirstAd(config))
        Extensions::LogError(this, "TimeToFirstAd not supported for Rewarded");
    if (MakeCutOff(config))
        Extensions::LogError(this, "CutOff not supported for Rewarded");

    const auto cap = MakeCap(config, AdType::Rewarded, timeService);
    return {WithoutNulls<ILoadAdCriterion>({arguments.RewardedLoadAdCriterion, cap}),
            WithoutNulls<IExpirableShowAdCriterion>({arguments.RewardedShowAdCriterion, cap})};
}

} // namespace VNCore::Ads::Mediation::Criteria
