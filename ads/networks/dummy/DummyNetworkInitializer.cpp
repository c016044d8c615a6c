/*
 * Adds one rewarded, one native and one interstitial wrapper under the initializer's own id, and
 * reads nothing from the setup, so no mapping or parameter can leave one of them out.
 */
#include "ads/networks/dummy/DummyNetworkInitializer.h"

#include "ads/networks/dummy/DummyWrappers.h"
#include "ads/networks/dummy/NativeDummyWrapper.h"

namespace VNCore::Ads::Networks::Dummy {

NetworkWrappers DummyNetworkInitializer::Initialize(const NetworkSetup&)
{
    Extensions::Log(this, "Initialize start");
    NetworkWrappers wrappers;
    wrappers.Add(std::make_shared<RewardedDummyWrapper>(id));
    wrappers.Add(std::make_shared<NativeDummyWrapper>(id));
    wrappers.Add(std::make_shared<InterstitialDummyWrapper>(id));
    Extensions::Log(this, "Initialize end");
    return wrappers;
}

} // namespace VNCore::Ads::Networks::Dummy
