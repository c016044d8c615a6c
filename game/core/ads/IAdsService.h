#pragma once

#include "ads/mediation/AdLocation.h"
#include "framework/signals/SignalDispatcher.h"

#include <functional>

namespace Zarvex {

/// A rewarded video has just become ready to show at a location.
struct OnAdBecomeAvailableSignal : GameSignals::Signal {
    VNCore::Ads::AdLocation AdLocation;
};

/// Keeps one rewarded video ready for each location that the game has asked for.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void RequestVideoAd(const VNCore::Ads::AdLocation& location) = 0;
    virtual bool CanShowVideoAd(const VNCore::Ads::AdLocation& location) const = 0;
    /// Calls back with whether the reward was earned, but never when CanShowVideoAd is false.
    /// The callback may come after its screen is gone, so a screen passes it through Guard.
    virtual void ShowRewardedVideo(const VNCore::Ads::AdLocation& location, std::function<void(bool)> callback) = 0;
};

} // namespace Zarvex
