#pragma once

#include "ads/mediation/IAds.h"
#include "ads/mediation/rewarded/IRewardedAds.h"
#include "framework/threading/Synchronized.h"
#include "game/core/ads/IAdsService.h"

#include <map>

namespace Zarvex::Ads {

/// The game's thin layer over the mediation. Its cache holds only videos that can be shown.
class AdsService : public IAdsService, public VNCore::Owner {
public:
    /// IAds and the SignalDispatcher must be registered.
    AdsService();

    void RequestVideoAd(const VNCore::Ads::AdLocation& location) override;
    bool CanShowVideoAd(const VNCore::Ads::AdLocation& location) const override;
    void ShowRewardedVideo(const VNCore::Ads::AdLocation& location, std::function<void(bool)> callback) override;

private:
    using Video = std::shared_ptr<VNCore::Ads::IRewardedObject>;

    void Cache(const VNCore::Ads::AdLocation& location, Video video);
    void Forget(const VNCore::Ads::AdLocation& location, const Video& video);
    Video Take(const VNCore::Ads::AdLocation& location);

    std::shared_ptr<VNCore::Ads::IAds> ads;
    std::shared_ptr<GameSignals::ISignalDispatcher> signalDispatcher;
    mutable VNCore::Synchronized<std::map<VNCore::Ads::AdLocation, Video>> adObjects;
};

} // namespace Zarvex::Ads
