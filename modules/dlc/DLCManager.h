#pragma once

#include "engine/net/Http.h"
#include "framework/app/IVNAppComponent.h"
#include "framework/storage/VNObjectSerializer.h"
#include "modules/dlc/DLCAnalytics.h"
#include "modules/dlc/IDLCManager.h"

namespace VNCore::DLC {

/// The downloadable-content module. It finds metadata with the app, else at the backend, else in its cache.
class DLCManager final : public IDLCManager, public IVNAppComponent, public std::enable_shared_from_this<DLCManager> {
public:
    using MetadataCallback = std::function<void(const std::optional<DLCMetadata>&)>;

    DLCManager(std::shared_ptr<IVNObjectSerializer> serializer, std::shared_ptr<IDLCAnalytics> analytics);

    using IDLCManager::DeleteFromCache;
    using IDLCManager::Fetch;
    std::shared_ptr<DLCRequest> Fetch(std::string dlcName, std::string variant, BundleCallback callback) override;
    void DeleteFromCache(std::string dlcName, std::string variant, std::function<void()> callback) override;

    /// These look up the metadata alone.
    void Fetch(const std::string& dlcName, const std::string& variant, MetadataCallback callback);
    void Fetch(const std::string& dlcName, MetadataCallback callback) { Fetch(dlcName, "", std::move(callback)); }
    std::optional<DLCMetadata> FetchFromCache(const std::string& dlcName, const std::string& variant) const;
    std::optional<DLCMetadata> FetchLocal(const std::string& dlcName, const std::string& variant) const;
    bool IsDLCOnDisk(const std::string& dlcName, const std::string& variant) const;

    /// Where packed content is; the folder of the files that ship with the app, unless a debug build sets another.
    std::filesystem::path LocalPath() const;
    void SetLocalPath(std::filesystem::path folder);

    /// Hears what every request delivers, after the request's own callback.
    BundleCallback OnFetchAssetBundle;

private:
    Task<> FetchFromServer(std::string name, MetadataCallback callback);
    Task<> EnsureGameUser();
    std::optional<DLCMetadata> ReadAnswer(const std::string& name, const std::string& path,
                                          const HttpResponse& response) const;
    std::optional<DLCMetadata> ReadFile(const std::filesystem::path& folder, const std::string& name) const;
    std::optional<DLCMetadata> DeserializeFromJson(std::string_view json) const;

    std::optional<std::filesystem::path> localPath;
    std::shared_ptr<IVNObjectSerializer> objectSerializer;
    std::shared_ptr<IDLCAnalytics> dlcAnalytics;
    /// Every fetch that finds it running waits for it.
    Task<> guestLogin;
};

} // namespace VNCore::DLC
