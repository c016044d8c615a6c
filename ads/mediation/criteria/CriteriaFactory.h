#pragma once

#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/criteria/Criteria.h"
#include "framework/timers/TimeService.h"

namespace VNCore::Ads::Mediation::Criteria {

/// What decides whether the ads of one type load and show.
template <class ShowCriterion>
struct AdTypeCriteria {
    CriterionList<ILoadAdCriterion> load;
    CriterionList<ShowCriterion> show;
};

/// Builds the criteria of the interstitials.
class IInterstitialCriteriaFactory {
public:
    virtual ~IInterstitialCriteriaFactory() = default;

    virtual AdTypeCriteria<IShowAdCriterion> CreateInterstitialCriteria(const AdTypeMediationConfig& config) const = 0;
};

/// Builds the criteria of the rewarded ads.
class IRewardedCriteriaFactory {
public:
    virtual ~IRewardedCriteriaFactory() = default;

    virtual AdTypeCriteria<IExpirableShowAdCriterion>
    CreateRewardedCriteria(const AdTypeMediationConfig& config) const = 0;
};

/// Builds the criteria of an ad type: the game's own first, then the configured ones.
class CriteriaFactory final : public IInterstitialCriteriaFactory, public IRewardedCriteriaFactory {
public:
    /// Throws when a criterion of the game claims one of the library's types. The clock tells the caps when a show
    /// stops counting.
    CriteriaFactory(GameCriteria gameCriteria, std::shared_ptr<ITimeService> timeService);

    AdTypeCriteria<IShowAdCriterion> CreateInterstitialCriteria(const AdTypeMediationConfig& config) const override;
    AdTypeCriteria<IExpirableShowAdCriterion>
    CreateRewardedCriteria(const AdTypeMediationConfig& config) const override;

private:
    GameCriteria arguments;
    std::shared_ptr<ITimeService> timeService;
};

} // namespace VNCore::Ads::Mediation::Criteria
