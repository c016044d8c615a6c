#pragma once

#include "framework/app/IVNAppComponent.h"
#include "modules/remoteconfig/IRemoteConfig.h"
#include "modules/remoteconfig/VNRemoteConfigFirebase.h"

namespace VNCore {

/// The remote configuration module. It holds up the start until its fetch completes, and at most ten seconds.
class VNRemoteConfig : public IRemoteConfig, public IVNAppComponent, public Owner {
public:
    /// Null unless the app is initialised.
    static std::shared_ptr<VNRemoteConfig> Instance();

    void Initialize() override;
    bool Initialized() const override { return initialized; }

    using IRemoteConfig::GetValue;
    std::string GetValue(const std::string& key) const override;
    std::string GetRemoteValue(const std::string& key) const override;

    /// Empty before Initialize.
    const RemoteConfigSystem::Defaults& DefaultValues() const { return defaultValues; }
    /// Empty, after an error line, when the key has none.
    std::string GetDefaultValue(const std::string& key) const;
    void SetDeveloperMode();

private:
    void DispachFetchCompleteEvent(bool timeout);
    void SetExperimentUserProperty() const;

    bool initialized = false;
    std::vector<std::unique_ptr<IRemoteConfigSystem>> remoteConfigSystems;
    RemoteConfigSystem::Defaults defaultValues;
};

} // namespace VNCore
