/*
 * Turns the callbacks of the Chartboost SDK into promises and ad events. PrepareAd caches a
 * placement, and the cached callback resolves its promise; ShowAd records the location being
 * shown, against which later callbacks are checked. One loading promise and one showing promise
 * serve all placements, so cachingPlacements and showingLocation tell what a callback belongs to.
 * The interstitial and the rewarded class share this path and differ in their log texts and in how
 * a show ends.
 */
#include "ads/networks/chartboost/ChartboostWrappers.h"

namespace VNCore::Ads {

using Platform::CBLocation;
using Platform::ChartboostSdk;

ChartboostWrapper::ChartboostWrapper(LocationPlacementIdMap map, NetworkId networkId,
                                     Platform::ChartboostAds& adsOfType, const Texts& logTexts)
    : PlacementWrapper(std::move(networkId), std::move(map)), ads(adsOfType), texts(logTexts)
{
    // The lifetime is tested first, so a question that comes after this wrapper is gone is
    // answered with no and never reaches its members.
    ads.ShouldDisplay = [this, lifetime = GetLifetime()](const CBLocation& placement) {
        return !lifetime.expired() && ShouldDisplay(placement);
    };
    ads.DidCache.Add(this, &ChartboostWrapper::OnChartboostAdPlayableEvent);
    ads.DidFailToLoad.Add(this, &ChartboostWrapper::OnChartboostErrorDuringLoading);
    ads.DidClick.Add(this, [this](const CBLocation& placement) {
        Log(texts.clicked, id, placement.name);
        AdClicked.Raise();
    });
    Log("[{0}][Init] Is Initialized: {1}", id, Platform::Sdk<ChartboostSdk>().IsInitialized());
}

Task<> ChartboostWrapper::PrepareAd(const AdLocation& location)
{
    const CBLocation placement = CBLocation::LocationFromName(PlacementOf(location));
    const bool hasAd = ads.Has(placement);
    Log("[{0}][HasAvailableAd] Checking Ad Availability... {1}", id, hasAd);
    if (hasAd) {
        Log("[{0}][PrepareAd] Ad already available", id);
        return AlreadyLoaded(location);
    }

    Log("[{0}][PrepareAd] Loading Chartboost Ad: {1}", id, location);
    // Recorded before the request, as is the new promise, so that a callback arriving during Cache
    // already finds both.
    cachingPlacements.insert(placement.name);
    const Task<> loading = loadingAdPromise.Renew();
    ads.Cache(placement);
    return loading;
}

Task<> ChartboostWrapper::ShowAd(const AdLocation& location)
{
    const CBLocation placement = CBLocation::LocationFromName(PlacementOf(location));
    // Availability is asked once and kept, so that the events, the refusal and the later answer to
    // the SDK all follow from the same value. UseUpAd runs in either case.
    mayDisplay = ads.Has(placement);
    if (mayDisplay) {
        AdOpened.Raise();
        AdStarted.Raise();
    }
    UseUpAd(location);
    Log("[{0}][ShowAd] Game AdLocation: {1}\nCBLocation.name: {2}\nplacementId: {2}", id, location, placement.name);
    Log("[{0}][ShowAd] Is Available? {1}", id, mayDisplay);
    if (!mayDisplay)
        return RefuseShow(FormatInvariant(texts.notCached, id));

    // Both the location and the promise must be in place before Show, during which the SDK may
    // already ask ShouldDisplay or report back.
    showingLocation = location;
    const Task<> showing = showingAdPromise.Renew();
    ads.Show(placement);
    return showing;
}

bool ChartboostWrapper::ShouldDisplay(const CBLocation& placement)
{
    // One permission serves one question: after ShowAd found a cached ad the first question gets
    // true, and a second one with no ShowAd in between gets false and an error in the log.
    const bool answer = std::exchange(mayDisplay, false);
    if (!answer)
        LogError(texts.notCached, id);
    Log(texts.shouldDisplay, id, placement.name, showingLocation, answer);
    return answer;
}

void ChartboostWrapper::OnChartboostAdPlayableEvent(const CBLocation& placement)
{
    // A placement outside this wrapper's map must not resolve a promise that it did not cause.
    if (!placementMap.HasPlacementId(placement.name))
        return;

    Log(texts.cached, id, placement.name);
    Log("[{0}][FinishLoadPromise] Finishing load promise for: {1}", id, placement.name);
    cachingPlacements.erase(placement.name);
    loadingAdPromise.Resolve();
    // Several locations may share one placement, and a single cached ad makes all of them
    // available.
    AnnounceAll(placementMap.GetLocationsFromPlacementId(placement.name), true);
}

void ChartboostWrapper::OnChartboostErrorDuringLoading(const CBLocation& placement,
                                                       const Platform::CBImpressionError& error)
{
    // The promise of a load is left to the loader's timers.
    LogLoadFailure(placement.name, error.name);
    // Erasing doubles as the test. With placement P in the set, erase returns 1 and the failure is
    // only logged, even if P is also on screen. When it returns 0 and P is showing, the same
    // callback means that the show failed.
    const bool wasCaching = cachingPlacements.erase(placement.name) > 0;
    if (!wasCaching && IsShowing(placement.name))
        FailShow(error.name, "Chartboost could not display the ad.");
}

std::optional<AdEventArgs> ChartboostWrapper::GetLocationFromPlacementId(const CBLocation& placement) const
{
    if (IsShowing(placement.name))
        return AdEventArgs{*showingLocation};

    LogError(texts.mismatch, id, showingLocation, placement.name);
    return std::nullopt;
}

// The patterns depend on the order of their arguments: {0} is the id, and {1} the placement except
// in mismatch, where the location comes first. notCached takes only the id and is also the message
// of a refused show.
InterstitialChartboostWrapper::InterstitialChartboostWrapper(LocationPlacementIdMap map, NetworkId networkId)
    : ChartboostWrapper(
          std::move(map), std::move(networkId), Platform::Sdk<ChartboostSdk>().Interstitials(),
          {
              .cached = "[{0}][OnChartboostAdPlayableEvent] didCacheInterstitialVideo: {1}",
              .notCached = "[{0}][ChartboostShouldDisplayInterstitialAd] Trying to show a non Cached Ad.",
              .shouldDisplay = "[{0}][ChartboostShouldDisplayInterstitialAd] shouldDisplayInterstitialVideo for "
                               "placementId: {1}, adLocation {2} and result {3}",
              .clicked = "[{0}][OnChartboostAdClicked] Interstitial Ad Clicked on placementId: {1}",
              .mismatch =
                  "[{0}][GetLocationFromPlacementId] Finished adLocation {1} that doesn't match the placementId {2}",
          })
{
    ads.DidDismiss.Add(this, &InterstitialChartboostWrapper::OnDismiss);
    ads.DidClose.Add(this, &InterstitialChartboostWrapper::OnClose);
}

void InterstitialChartboostWrapper::LogLoadFailure(const std::string& placementId, const std::string& error) const
{
    LogError(
        "[{0}][OnChartboostErrorDuringLoading] Fail to Load the Ad for placementId {1}. Error throw by Chartboost: {2}",
        id, placementId, error);
}

// Leaves showingLocation set, because a close that follows needs it to match the placement.
void InterstitialChartboostWrapper::OnDismiss(const CBLocation& placement)
{
    Log("[{0}][OnChartboostDismissInterstitialVideo] {1}", id, placement.name);
    if (const auto shown = GetLocationFromPlacementId(placement))
        AdEnded.Raise(*shown);
}

void InterstitialChartboostWrapper::OnClose(const CBLocation& placement)
{
    Log("[{0}][OnChartboostCloseEvent] {1}", id, placement.name);
    if (const auto shown = GetLocationFromPlacementId(placement)) {
        // Cleared first, so that a handler which starts the next show at once does not have its
        // location wiped afterwards.
        showingLocation.reset();
        showingAdPromise.Resolve();
        AdClosed.Raise(*shown);
    }
}

RewardedChartboostWrapper::RewardedChartboostWrapper(LocationPlacementIdMap map, NetworkId networkId)
    : ChartboostWrapper(
          std::move(map), std::move(networkId), Platform::Sdk<ChartboostSdk>().RewardedVideos(),
          {
              .cached = "[{0}][OnChartboostAdPlayableEvent] didCacheRewardedVideo: {1}",
              .notCached = "[{0}][ChartboostShouldDisplayRewardAd] Trying to show a non Cached Ad.",
              .shouldDisplay = "[{0}][ChartboostShouldDisplayRewardAd]shouldDisplayRewardedVideo for placementId: {1}, "
                               "adLocation {2} and result {3}",
              .clicked = "[{0}][OnChartboostAdClicked] Rewarded Ad Clicked on placementId: {1}",
              .mismatch =
                  "[GetLocationFromPlacementId][{0}]Finished adLocation {1} that doesn't match the placementId {2}",
          })
{
    ads.DidComplete.Add(this, &RewardedChartboostWrapper::OnComplete);
    ads.DidDismiss.Add(this,
                       [this](const CBLocation& placement) { OnGone("OnChartboostDismissRewardedVideo", placement); });
    ads.DidClose.Add(this, [this](const CBLocation& placement) { OnGone("OnChartboostCloseEvent", placement); });
}

void RewardedChartboostWrapper::LogLoadFailure(const std::string& placementId, const std::string& error) const
{
    Log("[{0}]Fail to Load the Ad for placementId {1}. Error throw by Chartboost: {2}", id, placementId, error);
}

// The placement is only logged; the reward goes to the location held in showingLocation. The
// show's promise is resolved here, at completion, whereas an interstitial's waits for the close.
void RewardedChartboostWrapper::OnComplete(const CBLocation& placement, int reward)
{
    if (!showingLocation)
        return LogError("[{0}][OnChartboostRewardRewardedVideo] AdLocation not found.", id);

    // Only a completed show counts towards the caps.
    const AdEventArgs shown{*showingLocation};
    Log("[{0}][OnChartboostRewardRewardedVideo] reward {1} at adLocation {2}", id, reward, placement.name);
    Log("[{0}][AdReward] Rewarded for adLocation {1}.", id, shown.Location);
    AdRewarded.Raise(shown);
    showingAdPromise.Resolve();
    AdEnded.Raise(shown);
}

// showingLocation is left as it is, so that the dismissal and the close of one show can both be
// matched to it.
void RewardedChartboostWrapper::OnGone(std::string_view event, const CBLocation& placement)
{
    Log("[{0}][{1}] {2}", id, event, placement.name);
    if (const auto shown = GetLocationFromPlacementId(placement)) {
        AdClosed.Raise(*shown);
        AdEnded.Raise(*shown);
    }
}

} // namespace VNCore::Ads
