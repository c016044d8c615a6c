#pragma once

#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/criteria/Criteria.h"

namespace VNCore::Ads::Mediation::Criteria {

/// What decides whether the ads of one type load and show.
template <class ShowCriterion>
struct AdTypeCriteria {
    CriterionList<ILoadAdCriterion> load;
    CriterionList<ShowCriterion> show;
};

/// Builds the criteria of an ad type: the game's own first, then the configured ones.
class CriteriaFactory {
public:
    /// Throws when a criterion of the game claims one of the library's types.
    explicit CriteriaFactory(GameCriteria gameCriteria);

    AdTypeCriteria<IShowAdCriterion> CreateInterstitialCriteria(const AdTypeMediationConfig& config) const;
    AdTypeCriteria<IExpirableShowAdCriterion> CreateRewardedCriteria(const AdTypeMediationConfig& config) const;

private:
    GameCriteria arguments;
};

} // namespace VNCore::Ads::Mediation::Criteria
