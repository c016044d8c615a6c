#include "ads/mediation/AdsFactory.h"

#include "ads/mediation/Ads.h"
#include "modules/analytics/VNAnalytics.h"

namespace Kestrel {

std::shared_ptr<IAds> AdsFactory::Create(ISession& session, GameCriteria gameCriteria,
                                         const IPrivacyPolicy& privacyPolicy, IKestrelEventProxy& eventProxy,
                                         const BuildConfig& buildConfig, NetworkInitializers networks)
{
    const AdsAnalytics analytics(VNAnalytics::Instance());
    return std::make_shared<Ads>(
        std::make_unique<AdsConfigProvider>(JsonFileProviderFactory::Create(buildConfig), analytics, buildConfig),
        NetworkFactory(std::move(networks), privacyPolicy, eventProxy),
        MediatorFactory(std::move(gameCriteria), analytics), session, eventProxy);
}

} // namespace Kestrel
