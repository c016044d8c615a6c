#pragma once

#include "ads/mediation/banner/SimpleBannerAdNetworkMediator.h"
#include "ads/mediation/interstitial/InterstitialMediator.h"
#include "ads/mediation/native/SimpleNativeMediator.h"
#include "ads/mediation/rewarded/RewardedMediator.h"

namespace VNCore::Ads {

/// One mediator for each ad type.
struct AdMediators {
    std::unique_ptr<InterstitialMediator> Interstitial;
    std::unique_ptr<RewardedMediator> Rewarded;
    std::unique_ptr<Mediation::SimpleNativeMediator> Native;
    std::unique_ptr<SimpleBannerAdNetworkMediator> Banner;
};

/// Builds the mediators over one shared history of shown ads.
class MediatorFactory {
public:
    MediatorFactory(GameCriteria arguments, std::shared_ptr<IAdsAnalytics> analytics);

    AdMediators Create(ISession& session, const std::optional<AdsConfig>& config) const;
    /// How many show times a location must remember for the largest cap to be judged; at least 10.
    static int GetMaximumCapSize(const std::optional<AdsConfig>& config);

private:
    CriteriaFactory criteriaFactory;
    std::shared_ptr<IAdsAnalytics> adsAnalytics;
};

} // namespace VNCore::Ads
