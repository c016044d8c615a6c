#pragma once

#include "ads/mediation/networks/INetworkInitializer.h"

namespace VNCore {
class IPrivacyPolicy;
} // namespace VNCore

namespace VNCore::Ads {

/// Hands each configured network instance to the initializer that it is meant for.
class NetworkFactory {
public:
    /// The consent is read here, so a later change takes effect at the next start.
    NetworkFactory(NetworkInitializers initializers, const IPrivacyPolicy& privacyPolicy,
                   std::shared_ptr<IKestrelEventProxy> proxy);

    NetworkWrappers GetNetworks(const OrderedMap<NetworkId, NetworkParameters>& networkConfigs,
                                const BuildConfig& buildConfig) const;

private:
    NetworkInitializers networkInitializers;
    bool hasConsented;
    std::shared_ptr<IKestrelEventProxy> eventProxy;
};

/// Takes the networks without a wrapper out of the rewarded and the interstitial locations.
void TrimNetworksFromConfigs(AdsConfig& config, const NetworkWrappers& wrappers);

} // namespace VNCore::Ads
