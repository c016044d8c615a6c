/*
 * Runs the full-screen dummy ads on timers and a shared pop-up. PrepareAd finishes after a delay
 * through OnLoaded, where the subclasses choose whether the announcement or the promise comes
 * first. ShowAd hands the pop-up a callback that ends the show.
 */
#include "ads/networks/dummy/DummyWrappers.h"

#include "engine/device/Resources.h"
#include "framework/timers/VNTimer.h"

namespace VNCore::Ads {

DummyWrapper::DummyWrapper(NetworkId networkId, AdType type)
    : NetworkWrapper(std::move(networkId)), adType(type), popup(Find<RewardedDummyAd>())
{
    // A pop-up that already exists is reused, so the interstitial and the rewarded wrapper drive
    // the same one.
    if (!popup) {
        popup = Instantiate<RewardedDummyAd>(Resources::LoadTemplate("RewardedDummyAd"));
        popup->Object().KeepAcrossLoads();
    }
}

Task<> DummyWrapper::PrepareAd(const AdLocation& location)
{
    Log("Prepare {0} Dummy Ad", adType);
    const Promise<> loading;
    const auto finish = [this, location, loading] {
        // Set on arrival, not on request: the first ad takes 2 seconds and later ones 5, but two
        // requests made before the first arrival both take 2.
        loadedFirstTimeAlready = true;
        OnLoaded(location, loading);
    };
    VNTimer::RunWithDelay(loadedFirstTimeAlready ? DUMMY_PREPARE_DELAY : DUMMY_PREPARE_DELAY_FIRST_TIME, Guard(finish));
    return loading;
}

Task<> DummyWrapper::ShowAd(const AdLocation& location)
{
    Log("Show Dummy Ad");
    AdOpened.Raise();
    AdStarted.Raise();
    Announce(location, false);

    const Promise<> showing;
    popup->Show(location, Guard([this, showing](const AdLocation& shown, bool completed) {
                    showing.Resolve();
                    AdEnded.Raise({shown});
                    // A reward falls between AdEnded and AdClosed, and only if the countdown ran
                    // out.
                    if (completed)
                        OnCompleted({shown});
                    AdClosed.Raise({shown});
                }));
    return showing;
}

void InterstitialDummyWrapper::OnLoaded(const AdLocation& location, const Promise<>& loading)
{
    Announce(location, true);
    loading.Resolve();
}

namespace Rewarded {

void RewardedDummyWrapper::OnLoaded(const AdLocation& location, const Promise<>& loading)
{
    loading.Resolve();
    Announce(location, true);
}

} // namespace Rewarded
} // namespace VNCore::Ads
