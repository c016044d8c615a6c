/*
 * Drives the loads and shows of one IronSource instance from the SDK's events. Show records the
 * location and renews the promise before it calls the SDK, and a later callback settles that
 * promise. Interstitials load on request and end in OnClosed. Rewarded videos load by themselves,
 * and their close and reward may come in either order, so a short watch gathers the two before
 * EndShow finishes the show.
 */
#include "ads/networks/ironsource/IronSourceWrappers.h"

#include "framework/app/VNAppLifecycleManager.h"
#include "framework/timers/VNTimer.h"

namespace VNCore::Ads {

using Platform::IronSourceError;
using Platform::IronSourcePlacement;
using Platform::IronSourceSdk;

IronSourceWrapper::IronSourceWrapper(NetworkId networkInstanceId, std::string instanceId,
                                     IKestrelEventProxy& eventProxy)
    : NetworkWrapper(std::move(networkInstanceId)), ironSourceInstanceId(std::move(instanceId))
{
    eventProxy.PauseEvent.Add(this, [](bool paused) { Platform::Sdk<IronSourceSdk>().SetPaused(paused); });
    eventProxy.ShutdownEvent.Add(this, [this] { EndLifetime(); });
}

// Starts a show through the SDK method passed in, which lets both ad types share the checks and
// the bookkeeping. Both refusals come before this method changes showingLocation or the promise,
// as these may belong to a show still running.
Task<> IronSourceWrapper::Show(const AdLocation& location, bool isReady,
                               void (IronSourceSdk::*show)(const std::string&))
{
    if (ongoingAd)
        return RefuseShow("Can't show ad because there is an ad already showing.");
    if (!isReady)
        return RefuseShowWithoutAd("Can't show ad because there is no ad available.");

    UseUpAd(location);
    showingLocation = location;
    // Renewed before the SDK call, so a callback that arrives during the call already finds the
    // new promise and the location. The task is kept in a local for the same reason.
    const Task<> showing = showingAdPromise.Renew();
    std::invoke(show, Platform::Sdk<IronSourceSdk>(), ironSourceInstanceId);
    return showing;
}

void IronSourceWrapper::OnOpened()
{
    ongoingAd = true;
    AdOpened.Raise();
    AdStarted.Raise();
}

// A show can fail before it opens, in which case ongoingAd was still false and clearing it changes
// nothing.
void IronSourceWrapper::OnShowFailed(const IronSourceError& error)
{
    ongoingAd = false;
    FailShow(std::to_string(error.code), error.description);
}

InterstitialIronSourceWrapper::InterstitialIronSourceWrapper(NetworkId networkInstanceId, std::string instanceId,
                                                             IKestrelEventProxy& eventProxy)
    : IronSourceWrapper(std::move(networkInstanceId), std::move(instanceId), eventProxy)
{
    auto& events = Platform::Sdk<IronSourceSdk>().Interstitial;
    Listen(events.Ready, [this] { OnReady(); });
    Listen(events.LoadFailed, [this](const IronSourceError& error) { OnLoadFailed(error); });
    Listen(events.Closed, [this] { OnClosed(); });
    Listen(events.ShowSucceeded, [this] { Log("AdShowSucceededEvent"); });
    Listen(events.Opened, [this] {
        Log("AdOpenedEvent");
        OnOpened();
    });
    Listen(events.ShowFailed, [this](const IronSourceError& error) {
        LogError("AdShowFailedEvent {0} {1}", error.code, error.description);
        OnShowFailed(error);
    });
    Listen(events.Clicked, [this] {
        Log("Ad Clicked");
        AdClicked.Raise();
    });
}

bool InterstitialIronSourceWrapper::IsReady() const
{
    return Platform::Sdk<IronSourceSdk>().IsISDemandOnlyInterstitialReady(ironSourceInstanceId);
}

// Yields at once if an ad is ready, joins a load that is under way, or starts a new one. If two
// locations ask in turn, the first starts the load and the second gets the same pending task, so
// the SDK is asked once.
Task<> InterstitialIronSourceWrapper::PrepareAd(const AdLocation& location)
{
    Log("{0} PrepareAd", id);
    if (IsReady())
        return AlreadyLoaded(location);

    // Inserted before the pending check, so that a location which only joins a running load is
    // also told of its outcome.
    preparedLocations.insert(location);
    if (loadingAdPromise.IsPending())
        return loadingAdPromise.Pending();

    const Task<> loading = loadingAdPromise.Renew();
    Platform::Sdk<IronSourceSdk>().LoadISDemandOnlyInterstitial(ironSourceInstanceId);
    return loading;
}

Task<> InterstitialIronSourceWrapper::ShowAd(const AdLocation& location)
{
    Log("{0} ShowAd", id);
    return Show(location, IsReady(), &IronSourceSdk::ShowISDemandOnlyInterstitial);
}

void InterstitialIronSourceWrapper::OnReady()
{
    Log("{0}: AdReadyEvent", id);
    loadingAdPromise.Resolve();
    AnnounceAll(preparedLocations, true);
}

void InterstitialIronSourceWrapper::OnLoadFailed(const IronSourceError& error)
{
    const std::string text = fmt::format("AdLoadFailedEvent {0} {1}", error.code, error.description);
    Log(text);
    // The set is emptied before anyone hears of the failure. A handler that asks for an ad again
    // then adds its location to the fresh set and not to the one being walked below.
    const AdLocations waiting = std::exchange(preparedLocations, {});
    // Rejected before the events go out, so a retry from an AdLoadFailed handler finds no pending
    // load and can start one.
    loadingAdPromise.Reject(VNException(text, VNStatusCode::ERROR_OPERATION));
    for (const AdLocation& location : waiting)
        AdLoadFailed.Raise({location});
}

void InterstitialIronSourceWrapper::OnClosed()
{
    // Cleared before the location check, so that the next show is not refused even when there is
    // no location to report.
    ongoingAd = false;
    Log("AdClosedEvent");
    if (!showingLocation)
        return;

    const AdEventArgs shown{*showingLocation};
    // Listeners hear of the end and the close before the promise resolves. EndShow does it the
    // other way round for rewarded videos.
    AdEnded.Raise(shown);
    AdClosed.Raise(shown);
    showingAdPromise.Resolve();
}

RewardedIronSourceWrapper::RewardedIronSourceWrapper(NetworkId networkInstanceId, std::string instanceId,
                                                     IKestrelEventProxy& eventProxy)
    : IronSourceWrapper(std::move(networkInstanceId), std::move(instanceId), eventProxy)
{
    auto& events = Platform::Sdk<IronSourceSdk>().RewardedVideo;
    Listen(events.Rewarded, [this](const IronSourcePlacement& placement) { OnRewarded(placement); });
    // Passes on both directions, an ad gained and an ad lost. This is how locations learn of ads
    // here, since no load is ever requested.
    Listen(events.AvailabilityChanged, [this](bool available) {
        Log("RewardedVideoAvailabilityChangedEvent {0} {1}", ironSourceInstanceId, available);
        AnnounceAll(InterestedLocations(), available);
    });
    Listen(events.Opened, [this] {
        OnOpened();
        Log("RewardedVideoAdOpenedEvent {0}", ironSourceInstanceId);
    });
    // The close alone does not end the show, as the reward may still be on its way. The flag must
    // be set before the watch is scheduled, because the watch's condition reads it.
    Listen(events.Closed, [this] {
        Log("RewardedVideoAdClosedEvent {0}", ironSourceInstanceId);
        closed = true;
        ScheduleAdClosedEvent();
    });
    Listen(events.ShowFailed, [this](const IronSourceError& error) {
        Log("RewardedVideoAdShowFailedEvent {0} {1} {2}", ironSourceInstanceId, error.code, error.description);
        OnShowFailed(error);
    });
    Listen(events.Clicked, [this](const IronSourcePlacement& placement) {
        LogPlacement("RewardedVideoAdClickedEvent", placement);
        AdClicked.Raise();
    });
}

bool RewardedIronSourceWrapper::IsAvailable() const
{
    return Platform::Sdk<IronSourceSdk>().IsISDemandOnlyRewardedVideoAvailable(ironSourceInstanceId);
}

// Rejects when no ad is there, since there is no load to wait for. An ad that arrives later is
// announced through AvailabilityChanged.
Task<> RewardedIronSourceWrapper::PrepareAd(const AdLocation& location)
{
    if (IsAvailable())
        return AlreadyLoaded(location);

    preparedLocations.insert(location);
    return Promise<>::Rejected(std::logic_error("This is an auto-load network."));
}

Task<> RewardedIronSourceWrapper::ShowAd(const AdLocation& location)
{
    Log("ShowAd");
    // While an ad is on the screen Show will refuse, and the flags still belong to that ad.
    // Resetting them would make its watch forget a reward or a close that has already come.
    if (!ongoingAd)
        rewarded = closed = false;
    return Show(location, IsAvailable(), &IronSourceSdk::ShowISDemandOnlyRewardedVideo);
}

// The reward is announced at once and does not wait for the close. Only the end of the show
// depends on both.
void RewardedIronSourceWrapper::OnRewarded(const IronSourcePlacement& placement)
{
    rewarded = true;
    if (showingLocation)
        AdRewarded.Raise({*showingLocation});
    LogPlacement("RewardedVideoAdRewardedEvent", placement);
    ScheduleAdClosedEvent();
}

void RewardedIronSourceWrapper::LogPlacement(std::string_view event, const IronSourcePlacement& placement) const
{
    Log("{0} {1} {2} {3} {4}", event, ironSourceInstanceId, placement.placementName, placement.rewardName,
        placement.rewardAmount);
}

// Called on the close and on the reward, whichever comes first starting the watch. If the reward
// follows the close by 0.1 seconds, the show ends then; if the ad was closed without a reward, it
// ends when the 0.2 seconds are up.
void RewardedIronSourceWrapper::ScheduleAdClosedEvent()
{
    // One watch for each show: a second could outlast it and end the next.
    if (!ongoingAd || (closeWatch && closeWatch->IsRunning()))
        return;

    // The lifetime is tested first, so the flags are not read through a wrapper whose lifetime has
    // ended.
    const auto hasBoth = [this, lifetime = GetLifetime()] { return lifetime.expired() || (rewarded && closed); };
    closeWatch = VNTimer::RunWhenConditionOrTimeout(hasBoth, Guard([this] { EndShow(); }), REWARD_TIMEOUT);
}

// The exchange lets one call through for each opened ad. If OnShowFailed has cleared ongoingAd in
// the meantime, the watch's late call does nothing.
void RewardedIronSourceWrapper::EndShow()
{
    if (!std::exchange(ongoingAd, false) || !showingLocation)
        return;

    const AdEventArgs shown{*showingLocation};
    showingAdPromise.Resolve();
    AdClosed.Raise(shown);
}

} // namespace VNCore::Ads
