#pragma once

#include "ads/mediation/AdsNamespaces.h"

#include <memory>
#include <optional>
#include <string>

namespace VNCore::BuildTools {
struct BuildConfig;
} // namespace VNCore::BuildTools

namespace VNCore::Ads {

/// A source of the configuration text.
class IJsonFileProvider {
public:
    virtual ~IJsonFileProvider() = default;

    /// Yields none when nothing was fetched. Only the backend's text takes time to come.
    virtual Task<std::optional<std::string>> GetJsonContent(const BuildConfig& buildConfig) = 0;
};

namespace JsonFileProviderFactory {

/// The source that the build names: the backend, the store's packaged file, or the built-in test configuration.
std::unique_ptr<IJsonFileProvider> Create(const BuildConfig& buildConfig);

} // namespace JsonFileProviderFactory
} // namespace VNCore::Ads
