#pragma once

#include "ads/mediation/analytics/AdsAnalytics.h"
#include "ads/mediation/config/AdsConfigParser.h"
#include "ads/mediation/config/JsonFileProviders.h"
#include "framework/app/BuildConfig.h"

namespace VNCore::Ads::Mediation::Config {

/// Gets the configuration from the build's source, or else from the last text that any run could parse.
class AdsConfigProvider : public Owner {
public:
    /// The parser keeps the `requestedLocations` however many others the configuration names.
    AdsConfigProvider(std::unique_ptr<IJsonFileProvider> source, std::shared_ptr<IAdsAnalytics> analytics,
                      BuildConfig build, std::vector<AdLocation> requestedLocations = {});

    /// Yields none when neither has one. After a success it answers from memory, at the end of the frame.
    Task<std::optional<AdsConfig>> GetConfigAsync();
    const BuildConfig& GetBuildConfig() const { return buildConfig; }

private:
    void FallBack(TimeSpan downloadTime, const std::string& error);
    std::string ReadCache() const;
    /// Renames a cache that cannot be used, and says so: the `reason` follows the file's name, as in "is a pipe".
    void SetCacheAside(const std::string& reason) const;
    void WriteCache(const std::string& text) const;

    std::unique_ptr<IJsonFileProvider> fileProvider;
    AdsConfigParser parser;
    std::shared_ptr<IAdsAnalytics> adsAnalytics;
    BuildConfig buildConfig;
    std::optional<AdsConfig> cachedConfig;
};

} // namespace VNCore::Ads::Mediation::Config
