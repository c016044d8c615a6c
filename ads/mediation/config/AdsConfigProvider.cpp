/*
 * Downloads the ads configuration text, parses it and keeps the result in memory for later calls.
 * Text that parses is also written to a cache file, so a download that yields no configuration
 * leaves that file alone. When the download or the parsing fails, FallBack turns to the file, and
 * a file that cannot be used is renamed.
 */
#include "ads/mediation/config/AdsConfigProvider.h"

#include "engine/device/Files.h"
#include "framework/storage/VNDatabase.h"
#include "framework/utilities/Extensions.h"

namespace VNCore::Ads::Mediation::Config {
namespace {

constexpr auto CacheFileName = "adconfig.json";
// WriteCache puts these three bytes before the text and ReadCache drops them, so the parser gets
// the text without them. A cache that lacks them is read from its first byte.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
/// A configuration lists a few dozen ad units.
constexpr std::uintmax_t LargestCache = 4 << 20;

} // namespace

AdsConfigProvider::AdsConfigProvider(std::unique_ptr<IJsonFileProvider> source,
                                     std::shared_ptr<IAdsAnalytics> analytics, BuildConfig build,
                                     std::vector<AdLocation> requestedLocations)
    : fileProvider(Extensions::ThrowIfNull(std::move(source), "fileProvider")),
      parser(std::make_shared<Json::Validation::JsonValidator>(), std::move(requestedLocations)),
      adsAnalytics(Extensions::ThrowIfNull(std::move(analytics), "adsAnalytics")), buildConfig(std::move(build))
{
}

Task<std::optional<AdsConfig>> AdsConfigProvider::GetConfigAsync()
{
    if (cachedConfig) {
        // Even an answer from memory waits here, so the caller gets a task that is still running.
        co_await EndOfFrame();
        co_return cachedConfig;
    }

    const DateTime start = Time::UtcNow();
    const std::optional<std::string> text = co_await fileProvider->GetJsonContent(buildConfig);
    const TimeSpan downloadTime = Time::UtcNow() - start;

    if (auto config = text ? parser.Parse(*text) : std::nullopt) {
        cachedConfig = std::move(config);
        adsAnalytics->LogGetAdsConfig(downloadTime, cachedConfig->Identifier, "success", std::nullopt);
        WriteCache(*text);
    } else {
        FallBack(downloadTime, text ? "invalid_json_error" : "connection_error");
    }
    co_return cachedConfig;
}

void AdsConfigProvider::FallBack(TimeSpan downloadTime, const std::string& error)
{
    // Memory can be filled here only if another call finished while this one waited, because
    // GetConfigAsync returns early otherwise. The file is then left unread.
    const std::string text = cachedConfig ? "" : ReadCache();
    if (!text.empty()) {
        std::string why;
        cachedConfig = parser.Parse(text, why);
        if (!cachedConfig)
            SetCacheAside(fmt::format("is damaged ({})", why));
    }

    const auto identifier = cachedConfig ? std::optional(cachedConfig->Identifier) : std::nullopt;
    // Text that was found but did not parse is still reported as "cached", without an identifier;
    // "fail" means that no text was found.
    adsAnalytics->LogGetAdsConfig(downloadTime, identifier, cachedConfig || !text.empty() ? "cached" : "fail", error);
}

// Returns an empty string alike for a missing file, an unusable one and a failed read. Only what
// Files::Read reports as unusable is set aside; other errors leave the file where it is.
std::string AdsConfigProvider::ReadCache() const
{
    try {
        const auto path = VNFile::GetPersistentFilePath(CacheFileName);
        try {
            if (const auto bytes = Files::Read(path, LargestCache))
                return bytes->substr(bytes->starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
        } catch (const Files::Unusable& error) {
            SetCacheAside(error.Reason());
            return {};
        }
        Extensions::LogWarning(this, "There is no ad config json file in the path: {0}", path.string());
    } catch (const std::exception& error) {
        Extensions::LogError(this, "The cached ads config cannot be read: {0}", error);
    }
    return {};
}

void AdsConfigProvider::SetCacheAside(const std::string& reason) const
{
    // The bare name serves until the path is known, so that a failure to get the path can still be
    // logged.
    std::string name = CacheFileName;
    try {
        const auto path = VNFile::GetPersistentFilePath(CacheFileName);
        name = path.string();
        // Out of the way of the next download's copy, and of the next start without one.
        const auto aside = Files::SetAside(path);
        Extensions::LogError(this, "The cached ads config {0} {1}; it is kept as {2}", name, reason,
                             aside.filename().string());
    } catch (const std::exception& error) {
        Extensions::LogError(this, "The cached ads config {0} {1}, and cannot be set aside: {2}", name, reason, error);
    }
}

void AdsConfigProvider::WriteCache(const std::string& text) const
{
    try {
        // The text holds a network's signature.
        Files::Write(VNFile::GetPersistentFilePath(CacheFileName), std::string(ByteOrderMark) + text,
                     Files::Access::OwnerOnly);
    } catch (const std::exception& error) {
        Extensions::LogError(this, "The ads config cannot be cached: {0}", error);
    }
}

} // namespace VNCore::Ads::Mediation::Config
