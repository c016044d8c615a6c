#include "ads/networks/admob/AdMobWrappers.h"

#include "framework/app/VNAppLifecycleManager.h"

namespace VNCore::Ads {

using Platform::AdMobListener;
using Platform::AdMobSdk;

namespace Networks::AdMob {

AdMobWrapper::AdMobWrapper(LocationPlacementIdMap map, NetworkId networkId, IKestrelEventProxy& eventProxy)
    : PlacementWrapper(std::move(networkId), std::move(map))
{
    eventProxy.UpdateEvent.Add(this, &AdMobWrapper::ExecuteQueue);
}

void AdMobWrapper::ExecuteQueue()
{
    while (const auto action = TakeAction())
        action();
}

std::function<void()> AdMobWrapper::TakeAction()
{
    const auto queue = executionQueue->Lock();
    if (queue->empty())
        return nullptr;

    auto action = std::move(queue->front());
    queue->pop_front();
    return action;
}

AdMobListener AdMobWrapper::CommonListener(const Texts& texts)
{
    // Here showingLocation is that of the latest load, and every event carries it.
    AdMobListener listener;
    listener.loaded = Queued([this, texts] {
        Log(texts.loaded, id);
        Announce(*showingLocation, true);
        loadingAdPromise.Resolve();
    });
    listener.failedToLoad = Queued([this, texts](const std::string& message) {
        Log(texts.failedToLoad, id, message);
        Announce(*showingLocation, false);
        loadingAdPromise.Reject(std::runtime_error(message));
    });
    listener.opening = Queued([this, texts] {
        Log(texts.opening, id);
        AdOpened.Raise();
    });
    listener.closed = Queued([this, texts] {
        Log(texts.closed, id);
        AdClosed.Raise({*showingLocation});
        showingAdPromise.Resolve();
    });
    listener.leavingApplication = Queued([this, texts] {
        Log(texts.leavingApplication, id);
        AdClicked.Raise();
    });
    return listener;
}

Task<> AdMobWrapper::Load(const AdLocation& location, std::shared_ptr<Platform::AdMobAd> into, AdMobListener listener)
{
    const std::string& adUnitId = PlacementOf(location);
    showingLocation = location;
    ad = std::move(into);
    ad->SetListener(std::move(listener));

    const Task<> loading = loadingAdPromise.Renew();
    Log("{0} create request", id);
    ad->Load(adUnitId);
    Log("{0} load finish", id);
    return loading;
}

Task<> AdMobWrapper::Show(const AdLocation& location, std::string_view refusalPrefix)
{
    UseUpAd(location);
    if (!ad || !ad->IsLoaded())
        return RefuseShow(
            fmt::format("{}Ad is 'loaded' but there is no ad for the location {}.", refusalPrefix, location));

    Log("{0} Show ad for location {1}.", id, location);
    const Task<> showing = showingAdPromise.Renew();
    ad->Show();
    return showing;
}

void AdMobWrapper::UseUpAd(const AdLocation& location)
{
    // Whatever their ad units, all the locations that were offered an ad have been sharing this one.
    AdLocations locations = LocationsSharing(location);
    locations.merge(InterestedLocations());
    Withdraw(std::move(locations));
}

} // namespace Networks::AdMob

namespace Interstitial {

Task<> AdMobInterstitialWrapper::PrepareAd(const AdLocation& location)
{
    Log("{0} Preparing ad for location {1}", id, location);
    return Load(location, Platform::Sdk<AdMobSdk>().CreateInterstitial(),
                CommonListener({
                    .loaded = "{0} event - InterstitialAdLoaded",
                    .failedToLoad = "{0} event - InterstitialAdFailedToLoad with message: {1}",
                    .opening = "{0} event - InterstitialAdOpening",
                    .closed = "{0} event - InterstitialAdClosed",
                    .leavingApplication = "{0} event - InterstitialAdLeftApplication",
                }));
}

} // namespace Interstitial

namespace Rewarded {

Task<> AdMobRewardedWrapper::PrepareAd(const AdLocation& location)
{
    Log("Preparing ad for location: {0}", location);
    Log("Adx placement: {0}", PlacementOf(location));

    AdMobListener listener = CommonListener({
        .loaded = "{0} event - RewardedAdLoaded - load finish ",
        .failedToLoad = "{0} event - HandleRewardBasedVideoFailedToLoad in event received with message: {1}",
        .opening = "{0} Event - RewardedAdOpening",
        .closed = "{0} Event -  RewardedAdClosed",
        .leavingApplication = "{0} Event -  RewardBasedVideoLeftApplication",
    });
    listener.started = Queued([this] {
        Log("{0} Event -  RewardBasedVideoStarted", id);
        AdStarted.Raise();
    });
    listener.rewarded = Queued(std::bind_front(&AdMobRewardedWrapper::OnRewarded, this));
    return Load(location, Platform::Sdk<AdMobSdk>().RewardedVideo(), std::move(listener));
}

void AdMobRewardedWrapper::RemoveDelegates()
{
    if (ad)
        ad->SetListener({});
}

void AdMobRewardedWrapper::OnRewarded(const std::string& type, double amount)
{
    Log("{0} Event - User rewarded with: {1} {2} ", id, amount, type);
    const AdEventArgs rewarded{*showingLocation};
    AdRewarded.Raise(rewarded);

    const auto queueEnd = Queued([this, rewarded] {
        Log("{0} OnAdEnded", id);
        AdEnded.Raise(rewarded);
    });
    queueEnd();
}

} // namespace Rewarded
} // namespace VNCore::Ads
