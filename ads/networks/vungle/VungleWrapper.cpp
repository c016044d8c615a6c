/*
 * Offers Vungle's ads of one type by turning SDK callbacks into tasks and events. PrepareAd and
 * ShowAd each renew a promise and call the SDK; the playable and finished callbacks settle those
 * promises and tell the listeners. Each of the two promises is shared by all locations of the
 * wrapper, and showingLocation links a show to the callback that finishes it.
 */
#include "ads/networks/vungle/VungleWrapper.h"

#include "framework/app/VNAppLifecycleManager.h"

namespace VNCore::Ads::Networks::Vungle {

using Platform::VungleSdk;

VungleWrapper::VungleWrapper(LocationPlacementIdMap map, NetworkId networkInstanceId, AdType type,
                             IKestrelEventProxy& eventProxy)
    : PlacementWrapper(std::move(networkInstanceId), std::move(map)), adType(type)
{
    // Subscribes a member function behind a filter on the placement map, whatever further
    // arguments the event has. Without the filter, an interstitial that finishes would also reach
    // the rewarded wrapper.
    const auto forOwnPlacements = [this](auto& event, auto handler) {
        event.Add(this, [this, handler](const std::string& placementId, const auto&... args) {
            if (placementMap.HasPlacementId(placementId))
                (this->*handler)(placementId, args...);
        });
    };
    auto& sdk = Platform::Sdk<VungleSdk>();
    forOwnPlacements(sdk.PlacementPrepared, &VungleWrapper::OnPlacementPreparedEvent);
    forOwnPlacements(sdk.AdPlayable, &VungleWrapper::OnAdPlayableEvent);
    forOwnPlacements(sdk.AdStarted, &VungleWrapper::OnAdStarted);
    forOwnPlacements(sdk.AdFinished, &VungleWrapper::OnAdFinishedEvent);
    eventProxy.ShutdownEvent.Add(this, [this] { EndLifetime(); });
}

bool VungleWrapper::HasAvailableAd(const AdLocation& location) const
{
    return Platform::Sdk<VungleSdk>().IsAdAvailable(PlacementOf(location));
}

Task<> VungleWrapper::PrepareAd(const AdLocation& location)
{
    if (HasAvailableAd(location))
        return AlreadyLoaded(location);

    Log("{0}: Loading {1} VungleAd", id, adType);
    // Renewed before the SDK is called, so that a callback arriving during LoadAd settles this
    // task.
    const Task<> loading = loadingAdPromise.Renew();
    Platform::Sdk<VungleSdk>().LoadAd(PlacementOf(location));
    return loading;
}

Task<> VungleWrapper::ShowAd(const AdLocation& location)
{
    UseUpAd(location);
    // Has to be set before PlayAd, since the finished callback takes the location from here.
    showingLocation = location;
    const Task<> showing = showingAdPromise.Renew();
    Platform::Sdk<VungleSdk>().PlayAd(PlacementOf(location));
    return showing;
}

void VungleWrapper::OnPlacementPreparedEvent(const std::string& placementId, const std::string& bidToken)
{
    Log("{0} OnPlacementPreparedEvent: {1} - {2}", id, placementId, bidToken);
}

void VungleWrapper::OnAdPlayableEvent(const std::string& placementId, bool isAvailable)
{
    Log("{0}: OnAdPlayableEvent: {1} - {2}", id, placementId, isAvailable);
    if (isAvailable)
        loadingAdPromise.Resolve();
    else
        loadingAdPromise.Reject(VNException(fmt::format("Ad not available for placement {0} on Vungle", placementId),
                                            VNStatusCode::ERROR_OPERATION));
    // Several locations may share one placement, so each of them is told of the change.
    AnnounceAll(placementMap.GetLocationsFromPlacementId(placementId), isAvailable);
}

void VungleWrapper::OnAdStarted(const std::string&)
{
    AdStarted.Raise();
}

void VungleWrapper::OnAdFinishedEvent(const std::string& placementId, Platform::VungleResult result)
{
    // Asked first, while showingLocation still holds the location; the next statement empties it,
    // even when the placement turns out not to match.
    const bool isShowing = IsShowing(placementId);
    const AdEventArgs shown{std::exchange(showingLocation, std::nullopt).value_or(AdLocation::Default())};
    if (!isShowing)
        return LogError("Finished adLocation {0} that does not match the placementId {1}", shown.Location, placementId);

    if (result.wasCallToActionClicked)
        AdClicked.Raise();
    // The reward is raised ahead of the close, so a listener that acts on the close already knows
    // whether the view was rewarded.
    if (result.isCompletedView)
        AdRewarded.Raise(shown);
    showingAdPromise.Resolve();
    AdClosed.Raise(shown);
}

} // namespace VNCore::Ads::Networks::Vungle
