/*
 * Requests rewarded videos from the mediation, keeps at most one per location and hands each out
 * for a single show. A valid video goes into the cache and is announced by a signal. Showing takes
 * it out again, and the end of a request removes whatever is left of it. The callbacks of a
 * request share a small record that tells them which video was theirs and whether it was lost.
 */
#include "game/core/ads/AdsService.h"

#include "framework/signals/GameServices.h"
#include "framework/utilities/Extensions.h"

namespace Zarvex::Ads {

using namespace VNCore;
using GameSignals::SignalDispatcher;
using ServiceLocator::GameServices;

namespace {

/// What the callbacks of one request have heard.
struct Request {
    // A weak reference, so the record does not keep a video alive once the cache and the show have
    // let go of it.
    std::weak_ptr<IRewardedObject> video;
    bool isInvalidated = false;
};

} // namespace

AdsService::AdsService()
    : ads(Extensions::ThrowIfNull(GameServices::GetService<IAds>(), "ads")),
      signalDispatcher(Extensions::ThrowIfNull(GameServices::GetService<SignalDispatcher>(), "signalDispatcher"))
{
}

void AdsService::RequestVideoAd(const AdLocation& location)
{
    if (CanShowVideoAd(location) || !ads->Rewarded())
        return;

    const auto request = std::make_shared<Request>();
    const auto whenValid = [this, location, request](Video video) {
        request->video = video;
        Cache(location, std::move(video));
    };
    // This callback touches only the shared record and not the service, so it goes without Guard.
    const auto whenInvalidated = [location, request] {
        VNDebug::LogWarning("Could not cache ad! " + location.Name());
        request->isInvalidated = true;
    };
    const auto whenFinished = [this, location, request] {
        // The old video has to leave the cache first, or RequestVideoAd would find the place
        // filled and return at once.
        Forget(location, request->video.lock());
        // A show elsewhere may have used this video up, and the game still wants one here.
        if (request->isInvalidated)
            RequestVideoAd(location);
    };
    ads->Rewarded()->GetRewardedAdRequest(location, Guard(whenValid), whenInvalidated, Guard(whenFinished));
}

bool AdsService::CanShowVideoAd(const AdLocation& location) const
{
    return adObjects.Lock()->contains(location);
}

void AdsService::ShowRewardedVideo(const AdLocation& location, std::function<void(bool)> callback)
{
    const Video video = Take(location);
    if (!video)
        return VNDebug::LogWarning("Do not have cached ad! " + location.Name());

    try {
        video->ShowAd(callback);
    } catch (const std::exception& error) {
        VNDebug::LogError(fmt::format("Failed to open Video Ad! {}", error.what()));
        callback(false);
    }
}

void AdsService::Cache(const AdLocation& location, Video video)
{
    // The lock ends with this statement, so listeners to the signal can query the cache without
    // waiting on it.
    adObjects.Lock()->insert_or_assign(location, std::move(video));
    signalDispatcher->Dispatch(OnAdBecomeAvailableSignal{.AdLocation = location});
}

void AdsService::Forget(const AdLocation& location, const Video& video)
{
    // A newer request may have filled the place already.
    const auto cache = adObjects.Lock();
    if (const auto cached = cache->find(location); cached != cache->end() && cached->second == video)
        cache->erase(cached);
}

AdsService::Video AdsService::Take(const AdLocation& location)
{
    // Finding and removing happen under one lock, so two callers cannot both take the same video.
    const auto entry = adObjects.Lock()->extract(location);
    return entry ? entry.mapped() : nullptr;
}

} // namespace Zarvex::Ads
