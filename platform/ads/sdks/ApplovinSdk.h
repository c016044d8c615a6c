#pragma once

#include "platform/Sdk.h"

#include <string>

namespace Platform {

/// What we use of AppLovin, which reports everything as short texts on the main thread.
class ApplovinSdk {
public:
    virtual ~ApplovinSdk() = default;

    virtual void SetReceiver(const std::string& name) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    /// Takes "true" or "false".
    virtual void SetHasUserConsent(const std::string& consent) = 0;

    virtual bool HasPreloadedInterstitial(const std::string& zoneId) = 0;
    virtual void PreloadInterstitial(const std::string& zoneId) = 0;
    virtual void ShowInterstitial(const std::string& zoneId) = 0;

    virtual bool IsRewardedReady(const std::string& zoneId) = 0;
    virtual void LoadRewarded(const std::string& zoneId) = 0;
    virtual void ShowRewarded(const std::string& zoneId) = 0;

    /// With the receiver's name and the message. A show that cannot start is reported as a failed load.
    Event<const std::string&, const std::string&> MessageSent;
};

} // namespace Platform
