/*
 * Turns the configured network instances into wrappers and trims the configuration to match.
 * GetNetworks passes each instance to the initializers whose id fits and gathers what they
 * produce. An instance that fits none, or whose setup throws, adds no wrapper, and
 * TrimNetworksFromConfigs can then drop it from the filters. Trimming therefore needs the finished
 * result of GetNetworks.
 */
#include "ads/mediation/networks/NetworkFactory.h"

#include "framework/app/BuildConfig.h"
#include "framework/utilities/Extensions.h"
#include "modules/privacy/IPrivacyPolicy.h"

namespace VNCore::Ads {
namespace {

// The dash keeps apart networks whose names begin alike: for "net", the instances "net" and
// "net-2" match but "network" does not.
bool IsInstanceOf(const NetworkId& instance, const std::string& network)
{
    return instance.Id() == network || instance.Id().starts_with(network + "-");
}

template <class Network>
void Trim(AdsConfig& config, AdType type, const NetworkList<Network>& wrappers)
{
    if (!config.Find(type))
        return;

    std::set<NetworkId> served;
    for (const auto& wrapper : wrappers)
        served.insert(wrapper->NetworkInstanceId());
    // Only filter entries go; a location whose filter ends up empty stays in the configuration.
    for (auto& location : config.MediationConfigs.at(type).LocationsConfig | std::views::values)
        EraseIf(location.NetworkFilter, [&](const auto& network) { return !served.contains(network.first); });
}

} // namespace

NetworkFactory::NetworkFactory(NetworkInitializers initializers, const IPrivacyPolicy& privacyPolicy,
                               std::shared_ptr<IKestrelEventProxy> proxy)
    : networkInitializers(std::move(initializers)), hasConsented(privacyPolicy.HasConsented()),
      eventProxy(Extensions::ThrowIfNull(std::move(proxy), "kestrelEventProxy"))
{
}

NetworkWrappers NetworkFactory::GetNetworks(const OrderedMap<NetworkId, NetworkParameters>& networkConfigs,
                                            const BuildConfig& buildConfig) const
{
    if (buildConfig.adsConfigOrigin != AdsConfigOrigin::Dummy) {
        if (networkConfigs.empty())
            Extensions::Log(this, "no networks specified");
        for (const NetworkId& instance : networkConfigs | std::views::keys)
            Extensions::Log(this, "required network: {0}", instance);
    }

    NetworkWrappers wrappers;
    for (const auto& initializer : networkInitializers) {
        Extensions::Log(this, "Initialize Network: {0}", initializer->NetworkId());
        for (const auto& [instance, parameters] : networkConfigs) {
            if (!IsInstanceOf(instance, initializer->NetworkId()))
                continue;
            Extensions::Log(this, "Instance: {0}", instance);
            // One failing instance must not cost the others their ads. Initialize returns before
            // Concat starts, so a throw from it leaves the gathered wrappers as they were.
            try {
                wrappers.Concat(
                    initializer->Initialize({instance, parameters, buildConfig, hasConsented, *eventProxy}));
            } catch (const std::exception& error) {
                Extensions::LogError(this, "The network {0} could not be set up: {1}", instance, error);
            }
        }
    }
    return wrappers;
}

void TrimNetworksFromConfigs(AdsConfig& config, const NetworkWrappers& wrappers)
{
    Trim(config, AdType::Rewarded, wrappers.RewardedWrappers);
    Trim(config, AdType::Interstitial, wrappers.InterstitialWrappers);
}

} // namespace VNCore::Ads
