#pragma once

#include "framework/app/IVNAppComponent.h"
#include "framework/saves/ISaveArchive.h"
#include "framework/saves/SaveFileEncoder.h"

namespace VNCore {

/// An archive on this device. Its path is its identity.
struct SaveFileInfo {
    SaveFileInfo(std::string gameInformation, std::string path);

    bool operator==(const SaveFileInfo& other) const { return ArchivePath == other.ArchivePath; }

    std::string GameInformation;
    std::string ArchivePath;
};

/// Keeps saves as files on the device.
class IVNLocalSave {
public:
    virtual ~IVNLocalSave() = default;

    virtual std::vector<SaveFileInfo> GetSaveFiles() const = 0;
    /// The file is named after the save id, so it replaces this installation's earlier save.
    virtual SaveFileInfo Save() = 0;
    virtual void Load(const SaveFileInfo& info) = 0;
};

/// The module behind IVNLocalSave.
class VNLocalSave final : public IVNAppComponent, public IVNLocalSave {
public:
    VNLocalSave(std::shared_ptr<ISaveArchive> archive, std::shared_ptr<ISaveFileEncoder> encoder,
                std::filesystem::path folder);

    /// Finds the archives, reading only their headers. One whose header cannot be decoded, or promises more than the
    /// file holds, is skipped with a warning and left where it is.
    void Initialize() override;

    std::vector<SaveFileInfo> GetSaveFiles() const override { return saveFiles; }
    SaveFileInfo Save() override;
    void Load(const SaveFileInfo& info) override;
    /// Creates the folder when it is missing. A failed write leaves an earlier file as it was.
    static void SaveFileToDisk(std::string_view bytes, const std::filesystem::path& path);

private:
    SaveFile ReadSave(const std::string& path) const;

    std::shared_ptr<ISaveArchive> saveArchive;
    std::shared_ptr<ISaveFileEncoder> fileEncoder;
    std::filesystem::path saveFilesPath;
    std::vector<SaveFileInfo> saveFiles;
};

} // namespace VNCore
