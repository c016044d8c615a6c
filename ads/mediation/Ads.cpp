/*
 * Starts the mediation in two stages. The constructor checks its parts, subscribes to the shutdown
 * event and launches a coroutine, which waits for the configuration before it creates the
 * mediators. Only with a configuration are the networks then set up and the mediators initialised
 * from them.
 */
#include "ads/mediation/Ads.h"

#include "framework/app/VNAppLifecycleManager.h"
#include "framework/console/VNDebugUI.h"
#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {

Ads::Ads(std::unique_ptr<AdsConfigProvider> configs, NetworkFactory networks, std::unique_ptr<IMediatorFactory> factory,
         std::shared_ptr<ISession> session, IKestrelEventProxy& eventProxy)
    // A missing session is reported before a missing factory, and that before a missing configuration.
    : configProvider((Extensions::ThrowIfNull(session.get(), "sessionManager"),
                      Extensions::ThrowIfNull(factory.get(), "mediatorFactory"),
                      Extensions::ThrowIfNull(std::move(configs), "configProvider"))),
      networkFactory(std::move(networks)), mediatorFactory(std::move(factory)), sessionManager(std::move(session))
{
    eventProxy.ShutdownEvent.Add(this, &Ads::Shutdown);
    InitializeMediators();
}

Task<> Ads::InitializeMediators()
{
    std::optional<AdsConfig> config = co_await configProvider->GetConfigAsync();
    Extensions::Log(this, "Creating mediators");
    // The mediators are created even without a configuration. The accessors then return objects
    // that are not null but on which Init was never called.
    mediators = mediatorFactory->Create(*sessionManager, config);
    if (!config) {
        Extensions::LogWarning(this, "Failed to get ads config. Not enabling network mediators.");
        co_return;
    }

    const NetworkWrappers wrappers = InitializeNetworks(*config);
    // Each type is started in its own try block, so an exception from one mediator does not keep
    // the next ones from starting. A type that the configuration lacks is skipped silently.
    const auto init = [&](AdType type, auto& mediator, const auto& networks) {
        try {
            if (const AdTypeMediationConfig* typeConfig = config->Find(type))
                mediator->Init(*typeConfig, networks);
        } catch (const std::exception& error) {
            Extensions::LogError(this, "The {0} mediator could not start: {1}", type, error);
        }
    };
    init(AdType::Rewarded, mediators.Rewarded, wrappers.RewardedWrappers);
    init(AdType::Native, mediators.Native, wrappers.NativeWrappers);
    init(AdType::Interstitial, mediators.Interstitial, wrappers.InterstitialWrappers);
    init(AdType::Banner, mediators.Banner, wrappers.BannerWrappers);
}

// The configuration is taken by mutable reference because it is trimmed to the wrappers obtained
// here. This must come before the mediators read it, while the debug text is taken before the
// trimming.
NetworkWrappers Ads::InitializeNetworks(AdsConfig& config) const
{
    const BuildConfig& buildConfig = configProvider->GetBuildConfig();
    if (buildConfig.debugTools)
        VNDebugUI::SetAdsParsedConfig(MaskSecrets(config.ToString()));

    NetworkWrappers wrappers = networkFactory.GetNetworks(config.NetworkParameters, buildConfig);
    TrimNetworksFromConfigs(config, wrappers);
    return wrappers;
}

void Ads::Shutdown()
{
    // The event can arrive while the configuration is still awaited, when this pointer is null.
    if (mediators.Rewarded)
        mediators.Rewarded->Shutdown();
}

} // namespace VNCore::Ads
