/*
 * Names the locations at which the game offers videos and requests one for each, the default
 * location before the pawn shop's. RequestAds does nothing when it gets no ads service.
 */
#include "game/core/ads/AdLoader.h"

#include "framework/signals/GameServices.h"
#include "game/core/ads/IAdsService.h"

namespace Zarvex::AdLoader {

using VNCore::Ads::AdLocation;

AdLocation HurryLocation()
{
    return AdLocation("PawnShopHurryTimer");
}

std::vector<AdLocation> VideoAdLocations()
{
    return {AdLocation::Default(), HurryLocation()};
}

void RequestAds()
{
    const auto service = ServiceLocator::GameServices::GetService<IAdsService>();
    if (!service)
        return;

    for (const AdLocation& location : VideoAdLocations())
        service->RequestVideoAd(location);
}

} // namespace Zarvex::AdLoader
