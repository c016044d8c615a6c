/*
 * Plays a native ad without a network: loading only waits before it raises its event, pictures
 * come through one download helper, and the impression and interaction calls merely log.
 */
#include "ads/networks/dummy/DummyNativeAd.h"

#include "engine/device/Settings.h"
#include "framework/timers/VNTimer.h"
#include "framework/web/WebRequests.h"

namespace VNCore::Ads::Native {

Task<Image> DownloadPicture(std::string url)
{
    const HttpResponse response = co_await WebRequests::GetRequest(url, {});
    co_return response.IsSuccess() ? Image::Decode(response.body) : Image();
}

std::string DummyNativeAd::ImageURL() const
{
    return Settings::Host("dummyAdIcon");
}

std::string DummyNativeAd::AdChoicesLinkURL() const
{
    return Settings::Host("dummyAdLink");
}

// The event does not wait for any picture; those are loaded by their own calls.
void DummyNativeAd::LoadAd()
{
    VNTimer::RunWithDelay(1, Guard([this] { NativeAdDidLoad.Raise(); }));
}

Task<> DummyNativeAd::LoadInto(Image* target, std::string url)
{
    // An empty image leaves the target as it was, so a failed download does not wipe a picture
    // loaded earlier.
    if (const Image image = co_await DownloadPicture(url))
        *target = image;
}

void DummyNativeAd::RegisterObjectForImpression(SceneObject) const
{
    Log::Info("Registering object for impression.");
}

void DummyNativeAd::RegisterObjectsForInteraction(SceneObject, SceneObject, SceneObject) const
{
    Log::Info("Registering object for interaction.");
}

void DummyNativeAd::ExternalLogImpression() const
{
    Log::Info("Logging impression externally");
}

} // namespace VNCore::Ads::Native
