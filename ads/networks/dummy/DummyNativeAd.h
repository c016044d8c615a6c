#pragma once

#include "ads/networks/NetworkNamespaces.h"
#include "engine/device/Image.h"

#include <string>

namespace VNCore::Ads::Native {

/// Yields an empty image when the download fails.
Task<Image> DownloadPicture(std::string url);

/// A mock of a network's native ad, for trying out a view without any network.
class DummyNativeAd : public Owner {
public:
    std::string AdvertiserName() const { return "Dummy Title"; }
    std::string CallToAction() const { return "Dummy Click Me!"; }
    std::string SocialContext() const { return "Dummy Social Location"; }
    /// The one picture that serves as the icon, the cover and the ad-choices mark.
    std::string ImageURL() const;
    std::string AdChoicesLinkURL() const;

    void LoadAd();
    Task<> LoadIconImage(const std::string& url) { return LoadInto(&IconImage, url); }
    Task<> LoadCoverImage(const std::string& url) { return LoadInto(&CoverImage, url); }
    Task<> LoadAdChoicesImage(const std::string& url) { return LoadInto(&AdChoicesImage, url); }

    void RegisterObjectForImpression(SceneObject object) const;
    void RegisterObjectsForInteraction(SceneObject mediaView, SceneObject ad, SceneObject icon) const;
    void ExternalLogImpression() const;

    Event<> NativeAdDidLoad;
    Image IconImage;
    Image CoverImage;
    Image AdChoicesImage;

private:
    Task<> LoadInto(Image* target, std::string url);
};

} // namespace VNCore::Ads::Native
