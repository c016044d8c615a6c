#pragma once

#include "ads/mediation/native/INativeAds.h"
#include "ads/mediation/native/NativeAdObject.h"

#include <map>

namespace VNCore::Ads::Native {

/// The dummy network's native ad: fixed texts and two downloaded pictures.
class NativeDummyWrapper : public INativeNetwork, public Owner {
public:
    explicit NativeDummyWrapper(VNCore::Ads::NetworkId networkId);

    VNCore::Ads::NetworkId NetworkId() const override { return id; }
    bool HasAvailableAd(const AdLocation& adLocation) const { return preparedLocations.contains(adLocation); }
    void PrepareAd(const AdLocation& adLocation) override;
    /// Shows whether or not the location was ready. A picture that has not arrived stays empty.
    NativeAdObject* ShowAd(const AdLocation& adLocation, NativeAdObject& adObject) override;
    /// Throws for a location that it never showed.
    void ClearAd(const AdLocation& adLocation) override;

private:
    VNCore::Ads::NetworkId id;
    AdLocations preparedLocations;
    std::map<AdLocation, QPointer<NativeAdObject>> showingAdsByLocation;
    Image mediaTexture;
    Image iconTexture;
};

} // namespace VNCore::Ads::Native
