/*
 * Picks the ad networks that the build's config origin calls for: the dummy alone, or the real
 * adapters together.
 */
#include "ads/networks/AdNetworks.h"

#include "ads/networks/adcolony/AdColonyInitializer.h"
#include "ads/networks/admob/AdMobInitializer.h"
#include "ads/networks/applovin/ApplovinInitializer.h"
#include "ads/networks/chartboost/ChartboostInitializer.h"
#include "ads/networks/dummy/DummyNetworkInitializer.h"
#include "ads/networks/fan/FanInitializer.h"
#include "ads/networks/ironsource/IronSourceInitializer.h"
#include "ads/networks/kestrelads/KestrelAdsInitializer.h"
#include "ads/networks/vungle/VungleInitializer.h"
#include "framework/app/BuildConfig.h"

namespace VNCore::Ads {

NetworkInitializers CreateNetworkInitializers(const BuildConfig& buildConfig)
{
    // The dummy replaces the others instead of joining them, so no real adapter is even
    // constructed with this origin.
    if (buildConfig.adsConfigOrigin == AdsConfigOrigin::Dummy)
        return {std::make_shared<DummyNetworkInitializer>()};

    // The position in this list is the order of setup, so moving an entry changes which SDK starts
    // first.
    return {std::make_shared<FanInitializer>(),        std::make_shared<IronSourceInitializer>(),
            std::make_shared<ChartboostInitializer>(), std::make_shared<VungleInitializer>(),
            std::make_shared<KestrelAdsInitializer>(), std::make_shared<ApplovinInitializer>(),
            std::make_shared<AdMobInitializer>(),      std::make_shared<AdColonyInitializer>()};
}

} // namespace VNCore::Ads
