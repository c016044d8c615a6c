#pragma once

#include "ads/mediation/banner/IBannerAds.h"
#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/native/INativeAds.h"
#include "ads/mediation/networks/INetwork.h"

namespace VNCore::BuildTools {
struct BuildConfig;
} // namespace VNCore::BuildTools

namespace VNCore {
struct IKestrelEventProxy;
} // namespace VNCore

namespace VNCore::Ads {

/// The wrappers that initializers produce, by ad type.
struct NetworkWrappers {
    NetworkList<IRewardedNetwork> RewardedWrappers;
    NetworkList<INativeNetwork> NativeWrappers;
    NetworkList<IInterstitialNetwork> InterstitialWrappers;
    NetworkList<IBannerAdNetworkWrapper> BannerWrappers;

    void Add(std::shared_ptr<IRewardedNetwork> wrapper) { RewardedWrappers.push_back(std::move(wrapper)); }
    void Add(std::shared_ptr<INativeNetwork> wrapper) { NativeWrappers.push_back(std::move(wrapper)); }
    void Add(std::shared_ptr<IInterstitialNetwork> wrapper) { InterstitialWrappers.push_back(std::move(wrapper)); }
    void Add(std::shared_ptr<IBannerAdNetworkWrapper> wrapper) { BannerWrappers.push_back(std::move(wrapper)); }
    void Concat(const NetworkWrappers& other);
};

/// One configured instance of a network, and what the app offers for setting it up.
struct NetworkSetup {
    const NetworkId& networkInstanceId;
    const NetworkParameters& parameters;
    const BuildConfig& buildConfig;
    /// To personalised ads.
    bool hasConsented;
    IKestrelEventProxy& eventProxy;
};

/// Sets up the instances of one ad network.
class INetworkInitializer {
public:
    virtual ~INetworkInitializer() = default;

    /// The instances meant for this network have this id, alone or followed by a dash and any text.
    virtual std::string NetworkId() const = 0;
    /// Logs why an instance cannot be set up, and then yields no wrappers.
    virtual NetworkWrappers Initialize(const NetworkSetup& setup) = 0;
};

using NetworkInitializers = std::vector<std::shared_ptr<INetworkInitializer>>;

} // namespace VNCore::Ads
