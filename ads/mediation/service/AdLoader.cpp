/*
 * Asks the registered ads service for a video at the default location and at one named location,
 * and does nothing if there is no such service.
 */
#include "ads/mediation/service/AdLoader.h"

#include "ads/mediation/service/IAdsService.h"
#include "framework/signals/GameServices.h"

namespace Zarvex::AdLoader {

using VNCore::Ads::AdLocation;

void RequestAds()
{
    const auto service = ServiceLocator::GameServices::GetService<IAdsService>();
    if (!service)
        return;

    const AdLocation videoAdLocations[] = {AdLocation::Default(), AdLocation("PawnShopHurryTimer")};
    for (const AdLocation& location : videoAdLocations)
        service->RequestVideoAd(location);
}

} // namespace Zarvex::AdLoader
