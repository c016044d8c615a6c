#include "game/core/ads/AdLoader.h"

#include "framework/signals/GameServices.h"
#include "game/core/ads/IAdsService.h"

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
