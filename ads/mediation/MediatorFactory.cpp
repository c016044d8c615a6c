/*
 * Assembles the four mediators from shared services and from parts made for each type.
 * Interstitial and rewarded ads get a preload manager and the common history, while native and
 * banner ads are built without either. The history is sized from the configuration before any
 * mediator is made.
 */
#include "ads/mediation/MediatorFactory.h"

#include "ads/mediation/banner/SimpleBannerAdNetworkMediator.h"
#include "ads/mediation/criteria/MediatorInfoState.h"
#include "ads/mediation/interstitial/InterstitialMediator.h"
#include "ads/mediation/loading/AdLoader.h"
#include "ads/mediation/loading/NetworkAvailabilityMonitor.h"
#include "ads/mediation/loading/PreLoadManager.h"
#include "ads/mediation/native/SimpleNativeMediator.h"
#include "ads/mediation/ordering/NetworkQueueManager.h"
#include "ads/mediation/rewarded/RewardedMediator.h"
#include "framework/timers/VNTimer.h"
#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {

// The criteria factory is built from timeService, so that member must remain declared before it.
// Null analytics throw here, before any mediator exists.
MediatorFactory::MediatorFactory(GameCriteria arguments, std::shared_ptr<IAdsAnalytics> analytics)
    : timeService(NativeTimeService::Instance()), timerFactory(VNTimer::Instance()),
      objectSerializer(VNObjectSerializer::Instance()),
      criteriaFactory(std::make_shared<CriteriaFactory>(std::move(arguments), timeService)),
      adsAnalytics(Extensions::ThrowIfNull(std::move(analytics), "adsAnalytics"))
{
}

AdMediators MediatorFactory::Create(ISession& session, const std::optional<AdsConfig>& config) const
{
    using namespace Mediation::Loading;
    const auto history =
        std::make_shared<MediatorInfoState>(GetMaximumCapSize(config), timeService, objectSerializer, session);
    // Every call makes a new loader, availability monitor and pair of queues, so the two types
    // that use it do not share loading state. The history, the analytics and the timers are
    // shared.
    const auto preLoadManager = [&](AdType type) {
        return std::make_unique<PreLoadManager>(type, std::make_unique<AdLoader>(timerFactory, timeService),
                                                std::make_unique<NetworkAvailabilityMonitor>(),
                                                std::make_unique<NetworkQueueManager>(), adsAnalytics, history,
                                                std::make_unique<LocationQueueManager>(), timerFactory);
    };
    // These values fill AdMediators by position, so their order must follow its fields:
    // interstitial, rewarded, native, banner.
    return {std::make_unique<InterstitialMediator>(preLoadManager(AdType::Interstitial), history, criteriaFactory,
                                                   adsAnalytics),
            std::make_unique<RewardedMediator>(preLoadManager(AdType::Rewarded), history, criteriaFactory, adsAnalytics,
                                               timerFactory),
            std::make_unique<Mediation::SimpleNativeMediator>(adsAnalytics),
            std::make_unique<SimpleBannerAdNetworkMediator>(session, adsAnalytics)};
}

// Takes the largest cap amount over all types and locations, but never less than 10. Caps of 3 and
// 25 give 25, a single cap of 3 gives 10, and so does a missing configuration.
int MediatorFactory::GetMaximumCapSize(const std::optional<AdsConfig>& config)
{
    constexpr int DefaultHistorySize = 10;
    if (!config)
        return DefaultHistorySize;

    int size = DefaultHistorySize;
    for (const auto& type : config->MediationConfigs | std::views::values) {
        // A location without a cap counts as 0 and so cannot change the maximum.
        for (const auto& location : type.LocationsConfig | std::views::values)
            size = std::max(size, location.Cap ? location.Cap->Amount : 0);
    }
    return size;
}

} // namespace VNCore::Ads
