/*
 * Joins two sets of wrappers type by type, placing the other set's wrappers after those already
 * there and sharing ownership of them.
 */
#include "ads/mediation/networks/INetworkInitializer.h"

namespace VNCore::Ads {

void NetworkWrappers::Concat(const NetworkWrappers& other)
{
    const auto append = [](auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); };
    append(RewardedWrappers, other.RewardedWrappers);
    append(NativeWrappers, other.NativeWrappers);
    append(InterstitialWrappers, other.InterstitialWrappers);
    append(BannerWrappers, other.BannerWrappers);
}

} // namespace VNCore::Ads
