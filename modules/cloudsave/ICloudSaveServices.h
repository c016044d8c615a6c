#pragma once

#include "framework/saves/ISaveArchive.h"
#include "framework/utilities/VNException.h"

#include <string>

namespace VNCore {

/// How a sync ended, and the save that now holds on this device.
struct CloudSaveSyncInfo {
    CloudSaveConflictSolution ConflictSolution = CloudSaveConflictSolution::Cancel;
    VNCore::SaveFile SaveFile;
};

/// The cloud copy of the save archive. Every run begins with the services disabled, which fails every transfer.
/// `autoTrigger` only marks the analytics events.
class ICloudSaveServices {
public:
    virtual ~ICloudSaveServices() = default;

    virtual std::string SaveFileCloudDirectoryPath() const = 0;

    virtual bool ServicesAreEnabled() const = 0;
    virtual void EnableServices() = 0;
    virtual void DisableServices() = 0;
    /// The game user that the copy belongs to; empty when there is none.
    virtual void SetUserId(const std::string& userId) = 0;

    virtual bool IsAutoSaveEnabled() const = 0;
    /// Also enables the services. The interval counts from the end of the previous upload.
    virtual void EnableAutoSave(int autoSaveIntervalInSeconds) = 0;
    virtual void DisableAutoSave() = 0;

    virtual Task<SaveFile> Upload(bool autoTrigger) = 0;
    /// Lets the game choose between this device's save and the stored one, and makes both sides hold the choice.
    virtual Task<CloudSaveSyncInfo> Sync(bool autoTrigger) = 0;
    virtual Task<SaveFile> DownloadFromFolder(std::string folderPath) = 0;
};

} // namespace VNCore
