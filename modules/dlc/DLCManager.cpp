/*
 * Finds the metadata of named content and creates the requests that load it. A lookup uses the
 * packed metadata file if one exists; otherwise it makes sure there is a game user, asks the
 * server, and falls back to the cached record when the answer is unusable. A request calls back
 * into the manager that created it for metadata, for the local folder and for the cache. Lookups
 * that overlap share one guest login.
 */
#include "modules/dlc/DLCManager.h"

#include "engine/bundles/Bundles.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "framework/app/BuildConfig.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/Utils.h"
#include "framework/web/WebRequests.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/login/IVNLogin.h"

namespace VNCore::DLC {

namespace {

namespace fs = std::filesystem;

constexpr auto SUCCESS_LOG = "fetched metadata from ({0}) with success: {1}";
constexpr auto ERROR_LOG = "no valid metadata found for {0} in ({1}).";
constexpr int MetadataTimeoutSeconds = 20;
constexpr int HttpOk = 200;

// The name is joined into the path unexamined, so both callers test it with IsValidName first. The
// extension is appended as text, so hats.hd gives hats.hd.json.
fs::path MetadataFile(const fs::path& folder, const std::string& name)
{
    return folder / BuildConfig::Get().StoreString() / (name + DLCMetadata::METADATA_EXTENSION);
}

// Returns a reference into the response, which must therefore outlive the result.
const std::string& ErrorOrBody(const HttpResponse& response)
{
    return response.error.empty() ? response.body : response.error;
}

} // namespace

DLCManager::DLCManager(std::shared_ptr<IVNObjectSerializer> serializer, std::shared_ptr<IDLCAnalytics> analytics)
    : objectSerializer(Extensions::ThrowIfNull(std::move(serializer), "objectSerializer")),
      dlcAnalytics(Extensions::ThrowIfNull(std::move(analytics), "dlcAnalytics"))
{
}

std::shared_ptr<DLCRequest> DLCManager::Fetch(std::string dlcName, std::string variant, BundleCallback callback)
{
    // The request holds the manager.
    const auto deliver = [this, callback = std::move(callback)](const std::shared_ptr<Bundle>& bundle) {
        if (callback)
            callback(bundle);
        if (OnFetchAssetBundle)
            OnFetchAssetBundle(bundle);
    };
    // shared_from_this throws unless a shared_ptr owns the manager.
    return DLCRequest::Create(std::move(dlcName), std::move(variant), deliver, shared_from_this(), dlcAnalytics);
}

void DLCManager::DeleteFromCache(std::string dlcName, std::string variant, std::function<void()> callback)
{
    // The bundle's key is known only from the cached record, so that is read before its file is
    // deleted. Without a valid record nothing is evicted, but the callback is still dispatched.
    if (const auto cached = FetchFromCache(dlcName, variant)) {
        Bundles::Evict(cached->ContentId);
        cached->DeleteFromDataPath();
    }
    Utils::DispatchEvent(callback);
}

void DLCManager::Fetch(const std::string& dlcName, const std::string& variant, MetadataCallback callback)
{
    // Calling an empty std::function throws, so a null callback is replaced once here for both
    // paths.
    if (!callback)
        callback = [](const std::optional<DLCMetadata>&) {};

    // The packed file decides alone: if it exists but is invalid, the callback gets nothing and
    // the server is not asked. This path calls back before Fetch returns.
    if (IsDLCOnDisk(dlcName, variant))
        callback(FetchLocal(dlcName, variant));
    else
        FetchFromServer(dlcName + variant, std::move(callback));
}

// Name and variant are only ever used joined, so hats with .hd is the same record as hats.hd with
// no variant. FetchFromServer relies on this when it passes a joined name and an empty variant.
std::optional<DLCMetadata> DLCManager::FetchFromCache(const std::string& dlcName, const std::string& variant) const
{
    return ReadFile(Device::DataFolder(), dlcName + variant);
}

std::optional<DLCMetadata> DLCManager::FetchLocal(const std::string& dlcName, const std::string& variant) const
{
    const std::string place = localPath ? localPath->string() : "Streaming Assets";
    const auto metadata = ReadFile(LocalPath(), dlcName + variant);
    if (metadata)
        Extensions::Log(this, SUCCESS_LOG, place, *metadata);
    else
        Extensions::LogError(this, ERROR_LOG, dlcName + variant, place);
    return metadata;
}

bool DLCManager::IsDLCOnDisk(const std::string& dlcName, const std::string& variant) const
{
    // Tells only that the file exists, not that its content is valid. The name is tested first, so
    // an unfit one is not looked up.
    return DLCMetadata::IsValidName(dlcName + variant) && Files::IsFile(MetadataFile(LocalPath(), dlcName + variant));
}

fs::path DLCManager::LocalPath() const
{
    return localPath.value_or(Utils::TranslateBaseFolder(BaseFolder::StreamingAssets));
}

void DLCManager::SetLocalPath(fs::path folder)
{
    if (BuildConfig::Get().DebugBuild())
        localPath = std::move(folder);
    else
        Extensions::LogWarning(this, "Cant set dlc local path on release builds!");
}

// The name is taken by value because the coroutine continues after the caller's temporary string
// is gone.
Task<> DLCManager::FetchFromServer(std::string name, MetadataCallback callback)
{
    co_await EnsureGameUser();
    const VNAuthResult token = co_await VNApp::Auth()->GetGameIdToken(Providers::Firebase);

    const BuildConfig& build = BuildConfig::Get();
    const std::string path =
        fmt::format("/dlc/v1/dlcs/{}/download?store={}&scale-suffix=default", Http::Escape(name), build.StoreString());
    // Without a token the request is still sent, with an empty header, so a failed login does not
    // end the lookup.
    const HttpHeaders headers{{"X-Vendrel-Bundle-Id", Utils::AppIdentifier()},
                              {"x-vendrel-game-user-id-token", token.Success ? token.Token : ""}};
    // Taken after the login and the token, so that waiting for them does not count as download
    // time.
    const double start = Time::Unscaled();
    const HttpResponse response = co_await WebRequests::GetRequestVNServer(
        path, headers, {}, build.isServerDevEnvironment, MetadataTimeoutSeconds);

    const auto metadata = ReadAnswer(name, path, response);
    // ReadAnswer gives nothing both for a failed request and for an unusable body, so either one
    // leads to the cache.
    callback(metadata ? metadata : FetchFromCache(name, ""));
    dlcAnalytics->LogMetadataDownload(name, VNAnalytics::GenerateUniqueString(), Time::Unscaled() - start,
                                      std::to_string(response.status), ErrorOrBody(response));
}

Task<> DLCManager::EnsureGameUser()
{
    if (!guestLogin.IsRunning() && VNApp::Auth()->GetGameUserId().empty()) {
        const Promise<> finished;
        // Stored before the login begins, so that a fetch arriving meanwhile finds it running and
        // starts no second one. The promise resolves whether or not the login succeeds; if there
        // is still no user id afterwards, the next fetch tries again.
        guestLogin = finished;
        VNApp::Login()->Login([finished](bool, const std::string&, Providers) { finished.Resolve(); },
                              Providers::Firebase);
    }
    // The task is unset if no login was ever needed, and a resolved one takes its place.
    return guestLogin ? guestLogin : Promise<>::Resolved();
}

std::optional<DLCMetadata> DLCManager::ReadAnswer(const std::string& name, const std::string& path,
                                                  const HttpResponse& response) const
{
    if (WebRequests::HasError(response)) {
        Extensions::LogError(this, "Failed fetching metadata of dlc [{0}] with error: {1} {2}\n {3}", name,
                             response.status, ErrorOrBody(response), path);
        return std::nullopt;
    }
    if (const auto metadata = DeserializeFromJson(response.body)) {
        Extensions::Log(this, SUCCESS_LOG, std::string("server"), *metadata);
        return metadata;
    }

    // Only a 200 makes missing metadata an error; other statuses that are not errors go on to the
    // cache with just the note below.
    if (response.status == HttpOk) {
        Extensions::LogError(this, "Server returned success (200 OK) but no valid metadata of dlc [{0}] was found: {1}",
                             name, response.body);
    }
    Extensions::Log(this, "Getting metadata from cache.");
    return std::nullopt;
}

std::optional<DLCMetadata> DLCManager::ReadFile(const fs::path& folder, const std::string& name) const
{
    // Metadata is a handful of names and numbers.
    constexpr std::uintmax_t LargestMetadata = 1 << 20;
    if (!DLCMetadata::IsValidName(name))
        return std::nullopt;
    // An unusable file is logged and then treated like a missing one.
    try {
        const auto text = Files::Read(MetadataFile(folder, name), LargestMetadata);
        return text ? DeserializeFromJson(*text) : std::nullopt;
    } catch (const Files::Unusable& error) {
        Extensions::LogError(this, "The metadata of dlc [{0}] cannot be read: {1}", name, error);
        return std::nullopt;
    }
}

std::optional<DLCMetadata> DLCManager::DeserializeFromJson(std::string_view json) const
{
    try {
        const auto metadata = objectSerializer->DeserializeFromJson<DLCMetadata>(json);
        // Packed, cached and server metadata all pass through here, so a record that parses but is
        // incomplete, such as one with a DlcSize of 0, is dropped whatever its source.
        return metadata.IsInvalid() ? std::nullopt : std::optional(metadata);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

} // namespace VNCore::DLC
