/*
 * Declares the service that moves one save archive between the device and the cloud storage. A
 * flag and a user id hold its state, and a timer object exists only while auto-save is on. The
 * public tasks upload, sync or fetch a save, while the private ones split a sync into download,
 * choice and failure report. The game, storage, archive, encoder and serializer are shared objects
 * handed in through the constructor.
 */
#pragma once

#include "framework/saves/SaveFileEncoder.h"
#include "framework/storage/VNObjectSerializer.h"
#include "framework/timers/VNStopWatch.h"
#include "modules/cloudsave/ICloudSaveServices.h"
#include "modules/cloudstorage/ICloudStorage.h"

namespace VNCore {

/// Keeps one save archive for each game user in the cloud storage.
class CloudSaveServices final : public ICloudSaveServices, public Owner {
public:
    CloudSaveServices(std::shared_ptr<IGameSaveManager> game, std::shared_ptr<ICloudStorage> storage,
                      std::shared_ptr<ISaveArchive> archive, std::shared_ptr<ISaveFileEncoder> encoder,
                      std::shared_ptr<IVNObjectSerializer> serializer);

    // The trailing slash lets a user id follow directly: the id 1001 gives
    // "cloud-save-kestrel/1001".
    std::string SaveFileCloudDirectoryPath() const override { return "cloud-save-kestrel/"; }

    bool ServicesAreEnabled() const override { return servicesAreEnabled; }
    void EnableServices() override;
    void DisableServices() override;
    void SetUserId(const std::string& value) override;

    // Needs both the flag and a timer, so a timer that still exists does not count as auto-save
    // while the services are disabled.
    bool IsAutoSaveEnabled() const override { return servicesAreEnabled && autoSaveTimer; }
    void EnableAutoSave(int autoSaveIntervalInSeconds) override;
    void DisableAutoSave() override;

    Task<SaveFile> Upload(bool autoTrigger) override;
    Task<CloudSaveSyncInfo> Sync(bool autoTrigger) override;
    Task<SaveFile> DownloadFromFolder(std::string folderPath) override;

private:
    void RequireServices() const;
    void StartAutoSave();
    void StopAutoSave();

    Task<SaveFile> SendSave();
    VNCloudStorageMetadataChange GetMetadata(const SaveFileHeader& header) const;

    /// None when nothing is stored for the user.
    Task<std::optional<SaveFile>> DownloadForSync(bool autoTrigger);
    // Both saves come by value, since a coroutine may outlive the caller's objects while it waits
    // for the player.
    Task<CloudSaveSyncInfo> Resolve(SaveFile local, SaveFile remote, bool autoTrigger);
    void ReportFailedSync(const std::exception& error, bool autoTrigger) const;

    std::shared_ptr<IGameSaveManager> saveManager;
    std::shared_ptr<ICloudStorage> cloudStorage;
    std::shared_ptr<ISaveArchive> saveArchive;
    std::shared_ptr<ISaveFileEncoder> fileEncoder;
    std::shared_ptr<IVNObjectSerializer> objectSerializer;
    /// Null while auto-save is off.
    std::shared_ptr<VNStopWatch> autoSaveTimer;
    std::string userId;
    bool servicesAreEnabled = false;
};

namespace CloudSaveFactory {
// Asks for everything that the constructor needs except the serializer.
std::shared_ptr<ICloudSaveServices> Create(std::shared_ptr<IGameSaveManager> saveManager,
                                           std::shared_ptr<ICloudStorage> cloudStorage,
                                           std::shared_ptr<ISaveArchive> saveArchive,
                                           std::shared_ptr<ISaveFileEncoder> fileEncoder);
}

} // namespace VNCore
