#include "ads/networks/applovin/ApplovinWrappers.h"

namespace VNCore::Ads::Networks::ApplovinNetwork {

using namespace ApplovinEventNames;
using Platform::ApplovinSdk;

bool ApplovinWrapper::Init(const NetworkParameters& adsConfig, std::shared_ptr<ApplovinListener> applovinListener)
{
    const auto zone = adsConfig.Text(kind.zoneKey);
    if (!zone) {
        LogError("[{0}][Init] adsconfig json does not contain {1} for applovin network", id, kind.zoneKey);
        return false;
    }

    zoneId = *zone;
    listener = std::move(applovinListener);
    listener->applovinEvent.Add(this, &ApplovinWrapper::ApplovinEventReceived);
    Log(kind.initialized, id);
    return true;
}

bool ApplovinWrapper::IsReady() const
{
    return std::invoke(kind.isReady, Platform::Sdk<ApplovinSdk>(), zoneId);
}

Task<> ApplovinWrapper::PrepareAd(const AdLocation& location)
{
    if (IsReady()) {
        Log("[{0}][PrepareAd] Ad already available on location: {1}", id, location);
        return AlreadyLoaded(location);
    }

    Log("[{0}][PrepareAd] Loading Applovin Ad: {1}", id, location);
    preparedLocations.insert(location);
    const Task<> loading = loadingAdPromise.Renew();
    std::invoke(kind.load, Platform::Sdk<ApplovinSdk>(), zoneId);
    return loading;
}

Task<> ApplovinWrapper::ShowAd(const AdLocation& location)
{
    const bool isReady = IsReady();
    Log("[{0}][ShowAd] Game Location: {1}\nZoneId: {2}", id, location, zoneId);
    Log("[{0}][ShowAd] Is Available? {1}", id, isReady);
    if (!isReady)
        return RefuseShowWithoutAd(fmt::format("AppLovin has no ad for the zone {}.", zoneId));

    UseUpAd(location);
    showingLocation = location;
    isDisplayed = false;
    const Task<> showing = showingAdPromise.Renew();
    std::invoke(kind.show, Platform::Sdk<ApplovinSdk>(), zoneId);
    return showing;
}

void ApplovinWrapper::ApplovinEventReceived(const std::string& message)
{
    Log("[{0}][ApplovinEventReceived] Event received: {1}", id, message);
    Handle(ApplovinEvents(message));
}

void ApplovinWrapper::Handle(const ApplovinEvents& event)
{
    if (event.Name == kind.loaded) {
        OnLoaded();
    } else if (event.Name == kind.loadFailed) {
        OnLoadFailed();
    } else if (event.Name == kind.displayed && ExpectShow("OnDisplayed")) {
        isDisplayed = true;
        AdOpened.Raise();
    } else if (event.Name == VIDEO_BEGAN && OwnsShow("OnAdStarted")) {
        AdStarted.Raise();
    } else if (event.Name == VIDEO_STOPPED && OwnsShow("OnEnded")) {
        AdEnded.Raise({*showingLocation});
    } else if (event.Name == CLICKED && OwnsShow("OnAdClicked")) {
        Log("[{0}][OnAdClicked] {1} Ad Clicked", id, kind.name);
        AdClicked.Raise();
    } else if (event.Name == kind.closed && ExpectShow("OnClosed")) {
        OnClosed({*std::exchange(showingLocation, std::nullopt)});
    }
}

void ApplovinWrapper::OnLoaded()
{
    Log("[{0}][OnPlayableEvent] {1} was Cached", id, kind.name);
    Log("[{0}][FinishLoadPromise] Finishing load promise", id);
    loadingAdPromise.Resolve();
    AnnounceAll(preparedLocations, true);
}

void ApplovinWrapper::OnLoadFailed()
{
    // The promise of a load is left to the loader's timers.
    LogError("[{0}]Failed to Load Ad.", id);
    AnnounceAll(InterestedLocations(), false);
    if (showingLocation && !isDisplayed)
        FailShow(std::string(kind.loadFailed), "AppLovin could not display the ad.");
}

bool ApplovinWrapper::ExpectShow(std::string_view event) const
{
    if (!showingLocation)
        LogError("[{0}][{1}] No location is showing for this reward.", id, event);
    return showingLocation.has_value();
}

bool ApplovinWrapper::OwnsShow(std::string_view event) const
{
    if (!showingLocation)
        Log("[{0}][{1}-{2}] No location is showing for this wrapper.", id, event, kind.tag);
    return showingLocation.has_value();
}

InterstitialApplovinWrapper::InterstitialApplovinWrapper(NetworkId networkId)
    : ApplovinWrapper(std::move(networkId), {
                                                .zoneKey = "interstitialZoneID",
                                                .isReady = &ApplovinSdk::HasPreloadedInterstitial,
                                                .load = &ApplovinSdk::PreloadInterstitial,
                                                .show = &ApplovinSdk::ShowInterstitial,
                                                .loaded = INTERSTITIAL_VIDEO_LOADED,
                                                .loadFailed = INTERSTITIAL_FAIL_LOADED,
                                                .displayed = INTERSTITIAL_DISPLAYED,
                                                .closed = INTERSTITIAL_VIDEO_CLOSED,
                                                .name = "Interstitial",
                                                .tag = "Interstitial",
                                                .initialized = "[{0}][Init] Is Initialized",
                                            })
{
}

void InterstitialApplovinWrapper::OnClosed(const AdEventArgs& shown)
{
    AdClosed.Raise(shown);
    showingAdPromise.Resolve();
}

RewardedApplovinWrapper::RewardedApplovinWrapper(NetworkId networkId)
    : ApplovinWrapper(std::move(networkId), {
                                                .zoneKey = "rewardedZoneID",
                                                .isReady = &ApplovinSdk::IsRewardedReady,
                                                .load = &ApplovinSdk::LoadRewarded,
                                                .show = &ApplovinSdk::ShowRewarded,
                                                .loaded = REWARDED_VIDEO_LOADED,
                                                .loadFailed = REWARDED_FAIL_LOADED,
                                                .displayed = REWARDED_DISPLAYED,
                                                .closed = REWARDED_VIDEO_CLOSED,
                                                .name = "Rewarded",
                                                .tag = "Reward",
                                                .initialized = "[{0}]Init] Is Initialized",
                                            })
{
}

void RewardedApplovinWrapper::Handle(const ApplovinEvents& event)
{
    if (event.Name == REWARDED) {
        // An approval that comes after its show must not pay for the next.
        if (showingLocation)
            approvedReward = event;
    } else if (event.Name == REWARDED_REJECTED) {
        approvedReward.reset();
        LogError("[{0}][OnRewardRejected] Rewarded was Rejected by AppLovin.", id);
    } else if (event.Name == REWARDED_CLOSED_BY_USER) {
        approvedReward.reset();
        LogError("[{0}][OnClosedByUser] User closed the ad before it finishes.", id);
    } else if (event.Name == REWARDED_TIMEOUT) {
        LogError("[{0}][OnTimeout] Applovin server couldn't been reach.", id);
    } else {
        ApplovinWrapper::Handle(event);
    }
}

void RewardedApplovinWrapper::OnClosed(const AdEventArgs& shown)
{
    // Only a rewarded show counts towards the caps.
    if (const auto reward = std::exchange(approvedReward, std::nullopt)) {
        Log("[{0}][OnReward] Rewarded for location {1} with amount {2} {3}", id, shown.Location, reward->Amount,
            reward->CurrencyName);
        AdRewarded.Raise(shown);
        showingAdPromise.Resolve();
    }
    AdClosed.Raise(shown);
}

} // namespace VNCore::Ads::Networks::ApplovinNetwork
