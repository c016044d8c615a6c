#pragma once

#include "ads/mediation/analytics/AdsAnalytics.h"
#include "ads/mediation/banner/IBannerAds.h"
#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/criteria/CriteriaFactory.h"
#include "ads/mediation/interstitial/IInterstitialAds.h"
#include "ads/mediation/native/INativeAds.h"
#include "ads/mediation/rewarded/IRewardedAds.h"
#include "framework/storage/VNObjectSerializer.h"
#include "framework/timers/ITimer.h"

namespace VNCore {
class ISession;
} // namespace VNCore

namespace VNCore::Ads {

/// One mediator for each ad type.
struct AdMediators {
    std::unique_ptr<IInterstitialMediator> Interstitial;
    std::unique_ptr<IRewardedMediator> Rewarded;
    std::unique_ptr<Mediation::INativeMediator> Native;
    std::unique_ptr<IBannerAdNetworkMediator> Banner;
};

/// Makes the mediators once the configuration is known, which may be none.
class IMediatorFactory {
public:
    virtual ~IMediatorFactory() = default;

    virtual AdMediators Create(ISession& session, const std::optional<AdsConfig>& config) const = 0;
};

/// Builds the mediators and all of their parts over one shared history of shown ads, on the application's clock,
/// timers and object store.
class MediatorFactory final : public IMediatorFactory {
public:
    MediatorFactory(GameCriteria arguments, std::shared_ptr<IAdsAnalytics> analytics);

    AdMediators Create(ISession& session, const std::optional<AdsConfig>& config) const override;
    /// How many show times a location must remember for the largest cap to be judged; at least 10.
    static int GetMaximumCapSize(const std::optional<AdsConfig>& config);

private:
    std::shared_ptr<ITimeService> timeService;
    std::shared_ptr<ITimerFactory> timerFactory;
    std::shared_ptr<IVNObjectSerializer> objectSerializer;
    std::shared_ptr<const CriteriaFactory> criteriaFactory;
    std::shared_ptr<IAdsAnalytics> adsAnalytics;
};

} // namespace VNCore::Ads
