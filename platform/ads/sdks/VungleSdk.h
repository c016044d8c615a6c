#pragma once

#include "platform/Sdk.h"

#include <string>

namespace Platform {

enum class VungleConsent { Accepted = 1, Denied = 2 };

/// How a viewer dealt with an ad.
struct VungleResult {
    bool wasCallToActionClicked = false;
    bool isCompletedView = false;
};

/// What we use of Vungle. Its events name their placement first and come on the main thread.
class VungleSdk {
public:
    virtual ~VungleSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetConsentStatus(VungleConsent status, const std::string& messageVersion) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetLogging(bool enabled) = 0;

    virtual void LoadAd(const std::string& placementId) = 0;
    virtual bool IsAdAvailable(const std::string& placementId) = 0;
    virtual void PlayAd(const std::string& placementId) = 0;

    /// With a line of the SDK's own log, and no placement.
    Event<const std::string&> Logged;
    /// With the bid token.
    Event<const std::string&, const std::string&> PlacementPrepared;
    Event<const std::string&, bool> AdPlayable;
    Event<const std::string&> AdStarted;
    Event<const std::string&, VungleResult> AdFinished;
};

} // namespace Platform
