#include "framework/saves/VNSaveArchive.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/Utils.h"

namespace VNCore {
namespace {

namespace fs = std::filesystem;

constexpr auto CURRENT_SAVE_ID = "vn_currentSaveId";

constexpr std::string_view RestorePrefix = "restore-";

/// A save's files, written under temporary names so that all can take their places, or none. They are staged in a
/// workspace of the data folder, which a restore killed before its end leaves to the next start to remove.
class StagedFiles {
public:
    explicit StagedFiles(const SaveFile& save)
    {
        for (const auto& [path, bytes] : save.FilesInSave) {
            const fs::path target = Extensions::EnsureAbsolute(path, Device::DataFolder());
            // Listing the folder keeps aside a folder on its way that is a link or no folder, which the rename would
            // follow or fail at; the restore makes no folder.
            Files::List(target.parent_path());
            if (!Files::IsFolder(target.parent_path()) || Files::IsFolder(target))
                throw std::runtime_error("Cannot write " + target.string());

            const fs::path stem = folder.Path() / std::to_string(files.size());
            files.push_back({target, stem.string() + ".new", stem.string() + ".old"});
            Files::Write(files.back().staged, bytes);
        }
    }

    void Commit()
    {
        // The old files keep a second name in the workspace, from which a failure puts them back.
        for (File& file : files)
            file.isBackedUp = Files::Link(file.target, file.backup);

        std::size_t replaced = 0;
        try {
            for (; replaced < files.size(); ++replaced)
                Files::Move(files[replaced].staged, files[replaced].target);
        } catch (...) {
            std::for_each_n(files.begin(), replaced, PutBack);
            throw;
        }
    }

private:
    struct File {
        fs::path target;
        fs::path staged;
        fs::path backup;
        bool isBackedUp = false;
    };

    static void PutBack(const File& file)
    {
        // A file that the save brought goes back into the workspace, and is removed with it.
        if (file.isBackedUp)
            Files::Move(file.backup, file.target);
        else
            Files::Move(file.target, file.staged);
    }

    Files::Workspace folder{Device::DataFolder(), RestorePrefix};
    std::vector<File> files;
};

} // namespace

VNSaveArchive::VNSaveArchive(std::shared_ptr<IGameSaveManager> game, std::shared_ptr<IFixtureVersionsProvider> versions,
                             std::vector<std::string> libraryFilePaths)
    : gameSaveManager(Extensions::ThrowIfNull(std::move(game), "gameSaveManager")),
      fixtureVersionsProvider(Extensions::ThrowIfNull(std::move(versions), "fixtureVersionsProvider")),
      libraryPaths(std::move(libraryFilePaths))
{
    Files::RemoveLeftWorkspaces(Device::DataFolder(), RestorePrefix);
}

std::string VNSaveArchive::GetCurrentSaveId()
{
    if (auto stored = VNPlayerPrefs::Instance()->TryRead<std::string>(CURRENT_SAVE_ID))
        return *stored;

    const std::string id = Utils::GenerateUniqueString();
    VNPlayerPrefs::Set(CURRENT_SAVE_ID, id);
    return id;
}

bool VNSaveArchive::CheckCompatibility(const SaveFileHeader& header) const
{
    return header.GameFixtureVersion <= fixtureVersionsProvider->GameFixtureVersion() &&
           header.LibraryFixtureVersion <= fixtureVersionsProvider->VNFixtureVersion();
}

void VNSaveArchive::RestoreSave(const SaveFile& saveFile)
{
    if (!CheckCompatibility(saveFile.Header))
        throw std::logic_error("Save file not compatible.");

    // Written first, so that a full disk stops the restore while the app is still running.
    StagedFiles files(saveFile);
    SaveRestoring.Raise();
    LibraryDatabase::Instance().Dispose();
    try {
        files.Commit();
    } catch (...) {
        // The earlier files are back in place, and what SaveRestoring stopped must run on them again.
        SaveRestored.Raise();
        throw;
    }
    SaveRestored.Raise();
}

SaveFile VNSaveArchive::CreateSave()
{
    std::vector<std::string> paths = gameSaveManager->GetFilesPathsToSave();
    ArchiveStarting.Raise();
    paths.insert(paths.end(), libraryPaths.begin(), libraryPaths.end());

    std::string information = gameSaveManager->GetGameInformation();
    return SaveFileBuilder::CreateSaveFile(paths, fixtureVersionsProvider->GameFixtureVersion(),
                                           fixtureVersionsProvider->VNFixtureVersion(), std::move(information),
                                           GetCurrentSaveId());
}

} // namespace VNCore
