/*
 * Fills a native view with fixed texts and two pictures that are downloaded once, at construction.
 * PrepareAd makes a location available at once, ShowAd takes that back and remembers the view, and
 * ClearAd empties the pictures of the remembered view.
 */
#include "ads/networks/dummy/NativeDummyWrapper.h"

#include "ads/networks/dummy/DummyNativeAd.h"
#include "engine/device/Settings.h"
#include "framework/utilities/Extensions.h"

namespace VNCore::Ads::Native {

namespace {

void SetPictures(const NativeAdObject& view, const Image& icon, const Image& media)
{
    if (view.IconImage)
        view.IconImage->SetImage(icon);
    if (view.MediaView)
        view.MediaView->SetImage(media);
}

} // namespace

NativeDummyWrapper::NativeDummyWrapper(VNCore::Ads::NetworkId networkId) : id(std::move(networkId))
{
    DownloadPicture(Settings::Host("dummyAdMedia")).Then(Guard([this](const Image& image) { mediaTexture = image; }));
    DownloadPicture(Settings::Host("dummyAdIcon")).Then(Guard([this](const Image& image) { iconTexture = image; }));
}

void NativeDummyWrapper::PrepareAd(const AdLocation& adLocation)
{
    Extensions::Log(this, "Prepare Ad - adLocation: {0}", adLocation);
    // Only a new entry raises the event, so preparing a location twice before it is shown
    // announces it once.
    if (preparedLocations.insert(adLocation).second)
        AdAvailabilityChanged.Raise({adLocation, true});
}

NativeAdObject* NativeDummyWrapper::ShowAd(const AdLocation& adLocation, NativeAdObject& adObject)
{
    adObject.Set({.title = "Also, Vendrel Rules",
                  .socialContext = "Dummy Social",
                  .body = "You are seeing an ad!",
                  .sponsored = "Dummy Sponsored",
                  .callToAction = "Dummy CTA",
                  .adChoices = "Dummy Choices"});
    SetPictures(adObject, iconTexture, mediaTexture);

    preparedLocations.erase(adLocation);
    AdAvailabilityChanged.Raise({adLocation, false});
    showingAdsByLocation[adLocation] = &adObject;
    return &adObject;
}

void NativeDummyWrapper::ClearAd(const AdLocation& adLocation)
{
    // The entry is set to null but kept, so a second clearing does nothing instead of throwing. A
    // view destroyed in the meantime has turned its QPointer null and is skipped. The texts stay.
    if (const auto shown = std::exchange(showingAdsByLocation.at(adLocation), nullptr))
        SetPictures(*shown, {}, {});
}

} // namespace VNCore::Ads::Native
