#pragma once

#include "engine/core/Json.h"
#include "platform/remoteconfig/RemoteConfigSdk.h"

namespace Platform {

/// Remote values from the local server, which is cheap enough to be asked by every fetch.
class LocalRemoteConfig : public RemoteConfigSdk, public Owner {
public:
    LocalRemoteConfig();

    void SetDefaults(Values values) override { defaults = std::move(values); }
    Task<> Fetch() override;
    FetchInfo Info() const override { return info; }
    void ActivateFetched() override;
    ConfigValue GetValue(const std::string& key) const override;

    RemoteConfigSettings GetSettings() const override { return settings; }
    void SetSettings(RemoteConfigSettings value) override { settings = value; }

private:
    Values defaults;
    std::optional<Json> fetched;
    Json active;
    FetchInfo info;
    RemoteConfigSettings settings;
};

} // namespace Platform
