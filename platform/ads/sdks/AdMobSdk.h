#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

/// What an ad object reports. Each callback may come on any thread, and after its listener was replaced.
struct AdMobListener {
    std::function<void()> loaded;
    std::function<void(std::string message)> failedToLoad;
    std::function<void()> opening;
    /// Rewarded videos only.
    std::function<void()> started;
    /// Rewarded videos only.
    std::function<void(std::string type, double amount)> rewarded;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
};

/// Holds one ad at a time: a load takes the place of whatever it held.
class AdMobAd {
public:
    virtual ~AdMobAd() = default;

    virtual void SetListener(AdMobListener listener) = 0;
    /// The request carries no targeting.
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// What we use of Google Mobile Ads.
class AdMobSdk {
public:
    virtual ~AdMobSdk() = default;

    virtual void SetPausesAppOnIos(bool pauses) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<AdMobAd> CreateInterstitial() = 0;
    /// The same object for every ad unit.
    virtual std::shared_ptr<AdMobAd> RewardedVideo() = 0;
};

} // namespace Platform
