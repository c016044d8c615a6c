/*
 * Drives Audience Network ads, where each ad is an object that is loaded and shown once. PrepareAd
 * files it in adObjects under its location, ShowAd moves it into showingAd, and its close, failure
 * or destruction disposes of it there. The callbacks that settle a load or a show are matched by
 * the object's address against these two places, so late ones do no more than log.
 */
#include "ads/networks/fan/FanWrappers.h"

#include "modules/VNApp.h"

namespace VNCore::Ads {

using Platform::FanAd;
using Platform::FanSdk;

FanWrapper::FanWrapper(LocationPlacementIdMap map, NetworkId networkInstanceId, const Texts& logTexts)
    : PlacementWrapper(std::move(networkInstanceId), std::move(map)), texts(logTexts)
{
    Log(texts.creating);
}

Task<> FanWrapper::PrepareAd(const AdLocation& location)
{
    Log("Preparing ad for adLocation: {0}", location);
    // A location holds one ad at a time. A second call while it loads gets the same pending task,
    // and one after it has loaded gets AlreadyLoaded. A failed load removes the entry, so the next
    // call starts afresh.
    if (const auto prepared = adObjects.find(location); prepared != adObjects.end()) {
        if (prepared->second.loading.IsPending())
            return prepared->second.loading.Pending();
        Log(texts.alreadyPrepared, location);
        return AlreadyLoaded(location);
    }

    Log("Fan placement: {0}", PlacementOf(location));
    const std::shared_ptr<FanAd> ad = CreateAd(PlacementOf(location));
    // Stored, with its promise and callbacks, before LoadAd: a callback that came during that call
    // would otherwise find no entry and be dropped.
    adObjects[location].object = ad;
    const Task<> loading = adObjects[location].loading.Renew();
    ad->Register(VNApp::CoroutineManager());
    RegisterCallbacks(*ad, location);
    ad->LoadAd();
    Log("Attempting to load ad.");
    return loading;
}

Task<> FanWrapper::ShowAd(const AdLocation& location)
{
    Log("Show ad for adLocation {0}.", location);
    if (!IsAnnounced(location))
        return RefuseShow(fmt::format("There is no ad loaded for the adLocation {}.", location));

    // Taking the entry out frees the location, so the next ad can be prepared there while this one
    // is on screen.
    const auto prepared = adObjects.extract(location);
    UseUpAd(location);
    if (!prepared)
        return RefuseShow(fmt::format("Ad is 'loaded' but there is no ad for the adLocation {}.", location));

    // Set ahead of Show, because the callbacks for closing and failing compare their ad with it.
    showingAd = prepared.mapped().object;
    AdOpened.Raise();
    AdStarted.Raise();
    const Task<> showing = showingAdPromise.Renew();
    prepared.mapped().object->Show();
    return showing;
}

void FanWrapper::RegisterCallbacks(FanAd& ad, const AdLocation& location)
{
    ad.DidLoad.Add(this, [this, &ad, location] { OnLoaded(ad, location); });
    ad.WillLogImpression.Add(this, [this] { Log(texts.impression); });
    ad.WillClose.Add(this, [this] { Log(texts.willClose); });
    ad.DidFailWithError.Add(this, [this, &ad, location](const std::string& error) {
        Log(texts.failed, error);
        OnFailed(ad, location, FormatInvariant(texts.failed, error));
    });
    ad.DidClick.Add(this, [this, location] {
        Log(texts.clicked, location);
        AdClicked.Raise();
    });
    ad.DidClose.Add(this, [this, &ad, location] {
        Log(texts.didClose);
        // A show ends once: whichever of close, failure and destruction comes first takes the ad
        // off screen, and the others find it gone. An activity destroyed after a normal close is
        // thus no failure.
        if (!TakeOffScreen(ad))
            return;
        BeforeClose({location});
        showingAdPromise.Resolve();
        AdClosed.Raise({location});
    });
    ad.ActivityDestroyed.Add(this, [this, &ad] {
        if (!TakeOffScreen(ad))
            return;
        Log(texts.destroyed);
        FailShow("", "The ad was destroyed without being closed.");
    });
}

void FanWrapper::SetAvailability(const AdLocation& location, bool available)
{
    Log("Set ad availability for adLocation {1}: {0}", available, location);
    Announce(location, available);
}

// Both the location and the object must match. If ad X was taken from a location and ad Y prepared
// there, a late callback of X gets null and leaves Y alone.
FanWrapper::PreparedAd* FanWrapper::Find(const FanAd& ad, const AdLocation& location)
{
    const auto prepared = adObjects.find(location);
    return prepared != adObjects.end() && prepared->second.object.get() == &ad ? &prepared->second : nullptr;
}

void FanWrapper::OnLoaded(const FanAd& ad, const AdLocation& location)
{
    Log(texts.loaded, location);
    if (PreparedAd* prepared = Find(ad, location)) {
        prepared->loading.Resolve();
        SetAvailability(location, true);
    }
}

void FanWrapper::OnFailed(const FanAd& ad, const AdLocation& location, const std::string& message)
{
    // Failed loads and failed shows arrive alike, so the ad's place decides: on screen the show
    // fails, in adObjects the load does, and in neither the report is ignored.
    if (TakeOffScreen(ad)) {
        FailShow("", message);
    } else if (Find(ad, location)) {
        // Extracted before the rejection, so that a handler which retries at once finds the
        // location free. The temporary node keeps the promise alive through the call.
        adObjects.extract(location).mapped().loading.Reject(std::runtime_error(message));
        SetAvailability(location, false);
    }
}

bool FanWrapper::TakeOffScreen(const FanAd& ad)
{
    if (showingAd.get() != &ad)
        return false;
    // Emptied before Dispose, so that a callback raised by disposing finds no ad on screen.
    std::exchange(showingAd, nullptr)->Dispose();
    return true;
}

// In these patterns {0} is the location for alreadyPrepared, loaded and clicked, and the error for
// failed, which also forms the message of the failed load or show.
InterstitialFanWrapper::InterstitialFanWrapper(LocationPlacementIdMap map, NetworkId networkInstanceId)
    : FanWrapper(
          std::move(map), std::move(networkInstanceId),
          {
              .creating = "Creating Interstitial FAN wrapper.",
              .alreadyPrepared = "Interstitial ad with adLocation {0} already prepared.",
              .loaded = "Interstitial video loaded for adLocation {0}.",
              .failed = "Interstitial video failed to load with error: {0}",
              .impression = "Interstitial ad logged impression.",
              .clicked = "Interstitial ad clicked for adLocation: {0}",
              .willClose = "Interstitial video will close.",
              .didClose = "Interstitial video ad did close.",
              .destroyed = "Interstitial video activity destroyed without being closed first.\nGame should resume.",
          })
{
}

std::shared_ptr<FanAd> InterstitialFanWrapper::CreateAd(const std::string& placementId)
{
    return Platform::Sdk<FanSdk>().InterstitialAd(placementId);
}

RewardedFanWrapper::RewardedFanWrapper(LocationPlacementIdMap map, NetworkId networkInstanceId)
    : FanWrapper(std::move(map), std::move(networkInstanceId),
                 {
                     .creating = "Creating Rewarded fan wrapper.",
                     .alreadyPrepared = "Rewarded video with adLocation {0} already prepared.",
                     .loaded = "Rewarded ad loaded for adLocation {0}.",
                     .failed = "Rewarded ad failed to load with error: {0}",
                     .impression = "Rewarded ad logged impression.",
                     .clicked = "Rewarded ad clicked for adLocation: {0}",
                     .willClose = "Rewarded ad will close.",
                     .didClose = "Rewarded ad did close.",
                     .destroyed = "Rewarded video activity destroyed without being closed first.\nGame should resume. "
                                  "User should not get a reward.",
                 })
{
}

std::shared_ptr<FanAd> RewardedFanWrapper::CreateAd(const std::string& placementId)
{
    return Platform::Sdk<FanSdk>().RewardedVideoAd(placementId);
}

void RewardedFanWrapper::RegisterCallbacks(FanAd& ad, const AdLocation& location)
{
    FanWrapper::RegisterCallbacks(ad, location);
    ad.DidSucceed.Add(this, [this] { Log("Rewarded ad did succeed."); });
    // This callback brings no error text, so a fixed one is passed on. If both failure callbacks
    // come for one ad, OnFailed ignores the second.
    ad.DidFail.Add(this, [this, &ad, location] {
        Log("Rewarded ad did fail without error.");
        OnFailed(ad, location, "Rewarded ad failed to load without error");
    });
    // The reward is raised on completion and does not wait for the close, which raises AdClosed on
    // its own.
    ad.Complete.Add(this, [this, location] {
        Log("Rewarded ad complete for adLocation: {0}", location);
        AdRewarded.Raise({location});
        AdEnded.Raise({location});
    });
}

} // namespace VNCore::Ads
