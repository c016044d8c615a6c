#pragma once

#include "ads/networks/NetworkInitializer.h"
#include "ads/networks/vungle/VungleWrapper.h"

namespace VNCore::Ads::Networks::Vungle {

/// Sets up Vungle, once for each app id, and tells it when the app pauses.
class VungleInitializer : public NetworkInitializer {
public:
    VungleInitializer() : NetworkInitializer("vungle") {}

    NetworkWrappers Initialize(const NetworkSetup& setup) override;

private:
    void TryInitializeAgent(const std::string& key, bool hasConsented, IKestrelEventProxy& eventProxy);
    void RegisterGlobalEvents(IKestrelEventProxy& eventProxy);
    std::shared_ptr<VungleWrapper> CreateVungleWrapper(const NetworkSetup& setup, AdType adType) const;

    std::set<std::string> initializedAppKeys;
    bool debugLogs = false;
};

} // namespace VNCore::Ads::Networks::Vungle
