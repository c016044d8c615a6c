/*
 * Wires the parts of the mediation together, with one analytics object shared by the configuration
 * provider and the mediator factory. Constructing Ads already starts the request for the
 * configuration, so the caller may receive an object whose mediators are still null.
 */
#include "ads/mediation/AdsFactory.h"

#include "ads/mediation/Ads.h"
#include "modules/analytics/VNAnalytics.h"

namespace VNCore::Ads {

std::shared_ptr<IAds> AdsFactory::Create(std::shared_ptr<ISession> session, GameCriteria gameCriteria,
                                         const IPrivacyPolicy& privacyPolicy,
                                         std::shared_ptr<IKestrelEventProxy> eventProxy, const BuildConfig& buildConfig,
                                         NetworkInitializers networks, std::vector<AdLocation> requestedLocations)
{
    const auto analytics = std::make_shared<AdsAnalytics>(VNAnalytics::Instance());
    // The event proxy is copied here and not moved, because it is dereferenced again below for the
    // Ads constructor.
    NetworkFactory networkFactory(std::move(networks), privacyPolicy, eventProxy);
    return std::make_shared<Ads>(
        std::make_unique<AdsConfigProvider>(JsonFileProviderFactory::Create(buildConfig), analytics, buildConfig,
                                            std::move(requestedLocations)),
        std::move(networkFactory), std::make_unique<MediatorFactory>(std::move(gameCriteria), analytics),
        std::move(session), *eventProxy);
}

} // namespace VNCore::Ads
