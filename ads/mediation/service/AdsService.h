#pragma once

#include "ads/mediation/IAds.h"
#include "ads/mediation/rewarded/IRewardedAds.h"
#include "ads/mediation/service/IAdsService.h"
#include "framework/threading/Synchronized.h"

#include <map>

namespace Zarvex {

/// The game's thin layer over the mediation. Its cache holds only videos that can be shown.
class AdsService : public IAdsService, public Kestrel::Owner {
public:
    /// IAds and the SignalDispatcher must be registered.
    AdsService();

    void RequestVideoAd(const Kestrel::AdLocation& location) override;
    bool CanShowVideoAd(const Kestrel::AdLocation& location) const override;
    void ShowRewardedVideo(const Kestrel::AdLocation& location, std::function<void(bool)> callback) override;

private:
    using Video = std::shared_ptr<Kestrel::IRewardedObject>;

    void Cache(const Kestrel::AdLocation& location, Video video);
    void Forget(const Kestrel::AdLocation& location, const Video& video);
    Video Take(const Kestrel::AdLocation& location);

    std::shared_ptr<Kestrel::IAds> ads;
    std::shared_ptr<Kestrel::SignalDispatcher> signalDispatcher;
    mutable Kestrel::Synchronized<std::map<Kestrel::AdLocation, Video>> adObjects;
};

} // namespace Zarvex
