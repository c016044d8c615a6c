/*
 * Takes one request for a rewarded ad from standby to finished and tells its owner about the
 * steps. A ready request is either shown or invalidated and then ends; Shutdown can end it
 * earlier. The state changes before any callback runs, so a callback that calls back into the
 * request meets the new state. The request must be held by a shared_ptr, because shared_from_this
 * throws otherwise.
 */
#include "ads/mediation/rewarded/RewardedAdRequest.h"

#include "framework/utilities/Extensions.h"
#include "modules/analytics/VNAnalytics.h"

// Any callback may drop the last outside reference to the request, so whatever calls one holds its own.

namespace VNCore::Ads {

std::shared_ptr<RewardedAdRequest> RewardedAdRequest::DummyAdRequest()
{
    // The constructor rejects empty callbacks, so the dummy gets ones that do nothing.
    const auto nothing = [](auto&&...) {};
    return std::make_shared<RewardedAdRequest>(AdLocation::Default(), AdLocation::Default(), nothing, nothing, nothing);
}

RewardedAdRequest::RewardedAdRequest(AdLocation gameLocation, AdLocation actualLocation, IRewardedAds::WhenValid ready,
                                     std::function<void()> invalidated, std::function<void()> finished)
    : impression{std::move(gameLocation), std::move(actualLocation), AdType::Rewarded,
                 VNAnalytics::GenerateUniqueString()},
      whenReady(Extensions::ThrowIfNull(std::move(ready), "whenReady")),
      whenInvalidated(Extensions::ThrowIfNull(std::move(invalidated), "whenInvalidated")),
      whenFinished(Extensions::ThrowIfNull(std::move(finished), "whenFinished"))
{
}

void RewardedAdRequest::ChangeStateToReady(AvailableAd available)
{
    if (state != RequestState::StandBy)
        return WarnOfTransition("READY");

    const auto self = shared_from_this();
    state = RequestState::Ready;
    // The ad is stored before the call because whenReady may show it at once; on return the
    // request may already be finished.
    ad = std::move(available);
    whenReady(self);
}

bool RewardedAdRequest::TryChangeStateToInvalidated()
{
    if (!IsWaitingToShow())
        WarnOfTransition("INVALIDATED");
    // Only a ready request changes; false tells the caller that nothing was done.
    if (state != RequestState::Ready)
        return false;

    const auto self = shared_from_this();
    state = RequestState::Invalidated;
    whenInvalidated();
    ChangeStateToFinish();
    return true;
}

void RewardedAdRequest::ShowAd(std::function<void(bool)> callback)
{
    if (state != RequestState::Ready)
        return Extensions::LogError(this, "Tried to SHOW a not ready ad. Current state: {0}, AdLocation: {1}", state,
                                    impression.actualLocation);

    const auto self = shared_from_this();
    state = RequestState::Showing;
    // The request finishes as soon as the handlers return, whether or not the reward callback has
    // run by then.
    ShowAdRequestedEvent.Raise(*this, callback);
    ChangeStateToFinish();
}

void RewardedAdRequest::Shutdown()
{
    if (state == RequestState::Finished)
        Extensions::LogError(this, "Tried to SHUTDOWN a finished request. AdLocation: {0}", impression.actualLocation);
    ChangeStateToFinish();
}

void RewardedAdRequest::ChangeStateToFinish()
{
    const auto self = shared_from_this();
    // The exchange lets only the first call through: if whenInvalidated itself calls Shutdown, the
    // ChangeStateToFinish that follows does not run whenFinished again.
    if (std::exchange(state, RequestState::Finished) != RequestState::Finished)
        whenFinished();
}

void RewardedAdRequest::WarnOfTransition(std::string_view target) const
{
    Extensions::LogWarning(this, "Unexpected state transition: From {0} to {1} for AdLocation {2}", state, target,
                           impression.actualLocation);
}

} // namespace VNCore::Ads
