/*
 * Shows KestrelAds placements and turns the SDK's one finish callback into ad events and a settled
 * promise. ShowAd records the location, lets the subclass announce the start and hands over the
 * shared options. OnKestrelAdsDidFinish takes the location back, lets the subclass judge the
 * result, and then fails or closes the show.
 */
#include "ads/networks/kestrelads/KestrelAdsWrappers.h"

namespace VNCore::Ads {

using Platform::KestrelAdsResult;
using Platform::KestrelAdsSdk;

namespace {

std::string_view NameOf(KestrelAdsResult result)
{
    if (result == KestrelAdsResult::Failed)
        return "Failed";
    return result == KestrelAdsResult::Skipped ? "Skipped" : "Finished";
}

} // namespace

KestrelAdsWrapper::KestrelAdsWrapper(LocationPlacementIdMap map, NetworkId networkId,
                                     std::string_view alreadyAvailableText)
    : PlacementWrapper(std::move(networkId), std::move(map)), alreadyAvailable(alreadyAvailableText),
      sOptions{Guard([this](KestrelAdsResult result) { OnKestrelAdsDidFinish(result); })}
{
}

bool KestrelAdsWrapper::IsReady(const AdLocation& location) const
{
    return Platform::Sdk<KestrelAdsSdk>().IsReady(PlacementOf(location));
}

Task<> KestrelAdsWrapper::PrepareAd(const AdLocation& location)
{
    if (IsReady(location)) {
        Log(alreadyAvailable, id);
        return AlreadyLoaded(location);
    }

    // The loader's timers end this attempt.
    Log("Kestrel Advertisement 2.0.8 doesn't have a Load method, it should had loaded automatically.");
    return Promise<>();
}

Task<> KestrelAdsWrapper::ShowAd(const AdLocation& location)
{
    // Asked afresh, since the ad seen by PrepareAd may be gone by now. The location is marked as
    // used up before the refusal.
    if (!IsReady(location)) {
        UseUpAd(location);
        return RefuseShow(fmt::format("KestrelAds has no ad for the placement {}.", PlacementOf(location)));
    }

    showingLocation = location;
    // The start is announced before the SDK is asked to show, as the wrapper registers no callback
    // for the opening, only one for the finish.
    BeginShow(location);
    const Task<> showing = showingAdPromise.Renew();
    Platform::Sdk<KestrelAdsSdk>().Show(PlacementOf(location), sOptions);
    return showing;
}

void KestrelAdsWrapper::OnKestrelAdsDidFinish(KestrelAdsResult result)
{
    if (!showingLocation)
        return LogError("AdLocation not found.");

    // Taken out before any handler runs, so a second finish for the same show stops at the check
    // above, and a show begun by a handler keeps its own location.
    const AdEventArgs shown{*std::exchange(showingLocation, std::nullopt)};
    // Runs ahead of the failure check and the closing events, so a reward is raised before AdEnded
    // and AdClosed.
    OnResult(shown, result);
    if (result == KestrelAdsResult::Failed)
        return FailShow("Failed", "KestrelAds could not display the ad.");

    showingAdPromise.Resolve();
    AdEnded.Raise(shown);
    AdClosed.Raise(shown);
}

void InterstitialKestrelAdsWapper::BeginShow(const AdLocation& location)
{
    AdStarted.Raise();
    AdOpened.Raise();
    UseUpAd(location);
}

void InterstitialKestrelAdsWapper::OnResult(const AdEventArgs&, KestrelAdsResult result)
{
    Log("{0} - Finished with status {1}", id, NameOf(result));
}

void RewardedKestrelAdsWrapper::BeginShow(const AdLocation& location)
{
    UseUpAd(location);
    AdStarted.Raise();
    AdOpened.Raise();
}

void RewardedKestrelAdsWrapper::OnResult(const AdEventArgs& shown, KestrelAdsResult result)
{
    Log("Kestrel Ad - Finished with status {0}", NameOf(result));
    switch (result) {
    case KestrelAdsResult::Failed:
        return LogError("Error during Kestrel Ads Showing");
    // A skip is no failure: the caller still resolves the promise and raises AdEnded and AdClosed,
    // just without a reward.
    case KestrelAdsResult::Skipped:
        return Extensions::LogWarning(this, "Kestrel Ads Skipped, not Rewarded.");
    case KestrelAdsResult::Finished:
        Log("Rewarded for adLocation {0}.", shown.Location);
        return AdRewarded.Raise(shown);
    }
    // Reached only by a value outside the three cases, which the caller then closes like a skipped
    // ad.
    LogError("Weird ShowResult status");
}

} // namespace VNCore::Ads
