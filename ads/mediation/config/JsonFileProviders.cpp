/*
 * Supplies the configuration text from one of three sources behind a common interface, picked by
 * the build's origin setting. One source sends a request and suspends until the response comes;
 * the other two return tasks that are already resolved. Fetched text goes through Report, which
 * masks secrets for the log, while the caller receives it unmasked.
 */
#include "ads/mediation/config/JsonFileProviders.h"

#include "ads/mediation/config/AdsConfig.h"
#include "engine/device/Resources.h"
#include "framework/app/BuildConfig.h"
#include "framework/console/VNDebugUI.h"
#include "framework/utilities/Extensions.h"
#include "framework/web/WebRequests.h"

namespace VNCore::Ads {
namespace Mediation::Json {
namespace {

using Content = std::optional<std::string>;

// The log and the debug screen share one masked copy. `text` stays as it is, because the sources
// return it as the configuration.
void Report(const IJsonFileProvider* source, std::string_view message, const std::string& text)
{
    const std::string masked = MaskSecrets(text);
    Extensions::Log(source, message, masked);
    if (VNDebug::IsDebug())
        VNDebugUI::SetAdsConfig(masked);
}

class RemoteFileProvider : public IJsonFileProvider, public Owner {
public:
    // Not a coroutine itself: `buildConfig` is read before the wait, so the reference need not
    // outlive this call. For the Amazon store the path ends in "?store=amazon".
    Task<Content> GetJsonContent(const BuildConfig& buildConfig) override
    {
        constexpr int TimeoutSeconds = 15;
        const std::string path = "/ads-config/v1/configs?store=" + buildConfig.StoreString();
        HttpHeaders headers = WebRequests::BaseHeader();
        headers.emplace_back("X-Vendrel-Game-Build-Key", buildConfig.gameBuildKey);
        return Receive(
            WebRequests::GetRequestVNServer(path, headers, {}, buildConfig.isServerDevEnvironment, TimeoutSeconds),
            path);
    }

private:
    // Takes both arguments by value so that they live in the coroutine's frame across the wait; a
    // reference to the caller's local `path` would dangle.
    Task<Content> Receive(HttpCall call, std::string path)
    {
        const HttpResponse response = co_await call;
        if (WebRequests::HasError(response)) {
            Extensions::LogError(this, "Failed to fetch ad config json from server with error: {0} {1} \n {2}",
                                 response.status, response.error, path);
            // None sends the provider to its cache as a connection error. An empty body would
            // count as invalid text instead.
            co_return std::nullopt;
        }
        Report(this, "Ad config json fetched successfully: {0}", response.body);
        co_return response.body;
    }
};

class LocalFileProvider : public IJsonFileProvider {
public:
    Task<Content> GetJsonContent(const BuildConfig& buildConfig) override
    {
        const std::string path = EnumName(buildConfig.store) + "/AdsConfig";
        Content text = Resources::LoadBytes(path);
        if (!text) {
            Extensions::LogError(this,
                                 "No local ads config found. Put an AdsConfig file inside the folder with the proper "
                                 "store name. There is no resource {0}.",
                                 path);
            // An empty object parses as a configuration without ad types, so a missing resource
            // counts as a success and does not lead to the cached copy.
            text = "{ }";
        }
        Report(this, "Local Ad config json fetched successfully: {0}", *text);
        return Promise<Content>::Resolved(text);
    }
};

class DummyFileProvider : public IJsonFileProvider {
public:
    Task<Content> GetJsonContent(const BuildConfig&) override
    {
        Report(this, "Dummy Ad config json fetched successfully: {0}", Text);
        return Promise<Content>::Resolved(Text);
    }

private:
    // One network serves all three ad types. The key under "types" is the plural "interstitials",
    // while a network's "type" list has the singular.
    static constexpr auto Text = R"({
  "ads_json": {
    "configs": {
      "jsonIdentifier": "Dummy_Ads_Config",
      "debug": true,
      "interstitial": {"cutOffTimer": 5, "showAfterCalls": 3},
      "banner": {"cyclingPeriod": 30}
    },
    "networks": [
      {
        "enabled": true,
        "incentivizedInterstitialWeight": 0,
        "interstitialBackfillPriority": 1,
        "interstitialWeight": 36,
        "name": "dummy",
        "type": ["interstitial", "incentivizedInterstitial", "native"]
      }
    ],
    "types": {
      "interstitials": {"defaultScreen": {"networks": ["dummy"]}},
      "native": {"defaultScreen": {"networks": ["dummy"]}},
      "incentivizedInterstitial": {"defaultScreen": {"networks": ["dummy"]}}
    }
  }
})";
};

} // namespace
} // namespace Mediation::Json

std::unique_ptr<IJsonFileProvider> JsonFileProviderFactory::Create(const BuildConfig& buildConfig)
{
    switch (buildConfig.adsConfigOrigin) {
    case AdsConfigOrigin::Remote:
        return std::make_unique<Mediation::Json::RemoteFileProvider>();
    case AdsConfigOrigin::Local:
        return std::make_unique<Mediation::Json::LocalFileProvider>();
    case AdsConfigOrigin::Dummy:
        return std::make_unique<Mediation::Json::DummyFileProvider>();
    }
    // Reached only by a value outside the three enumerators, such as one cast from a number.
    throw std::out_of_range("Invalid config origin");
}

} // namespace VNCore::Ads
