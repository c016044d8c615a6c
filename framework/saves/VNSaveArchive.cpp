#include "framework/saves/VNSaveArchive.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/Utils.h"

#include <QTemporaryDir>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>

namespace VNCore {
namespace {

namespace fs = std::filesystem;

constexpr auto CURRENT_SAVE_ID = "vn_currentSaveId";

constexpr std::string_view RestorePrefix = "restore-";

/// Removes the folders of restores that were killed before their end, which hold copies of a save's files. The
/// process that staged a restore is in its folder's name, and one that still runs is left alone; earlier builds named
/// no process.
void RemoveLeftRestores()
{
    std::vector<std::string> names;
    try {
        names = Files::List(Device::DataFolder());
    } catch (const std::exception&) {
        return;
    }
    for (const std::string& name : names) {
        if (!name.starts_with(RestorePrefix))
            continue;
        const std::string_view rest = std::string_view(name).substr(RestorePrefix.size());
        const std::size_t dash = rest.find('-');
        pid_t writer = 0;
        const bool isNamed = dash != std::string_view::npos && dash > 0 && rest.size() - dash - 1 == 6 &&
                             std::from_chars(rest.data(), rest.data() + dash, writer).ptr == rest.data() + dash;
        const bool isGone = isNamed ? writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH
                                    : rest.size() == 6 && rest.find('-') == std::string_view::npos;
        std::error_code onlyWastesSpace;
        if (isGone)
            fs::remove_all(Device::DataFolder() / name, onlyWastesSpace);
    }
}

/// A save's files, written under temporary names so that all can take their places, or none.
class StagedFiles {
public:
    explicit StagedFiles(const SaveFile& save)
    {
        if (!folder.isValid())
            throw std::runtime_error("Cannot restore the save: " + folder.errorString().toStdString());

        for (const auto& [path, bytes] : save.FilesInSave) {
            const fs::path target = Extensions::EnsureAbsolute(path, Device::DataFolder());
            // Listing the folder keeps aside a folder on its way that is a link, which the rename would follow.
            Files::List(target.parent_path());
            if (fs::is_directory(target) || !fs::is_directory(target.parent_path()))
                throw std::runtime_error("Cannot write " + target.string());

            const fs::path stem = fs::path(folder.path().toStdString()) / std::to_string(files.size());
            files.push_back({target, stem.string() + ".new", stem.string() + ".old"});
            Files::Write(files.back().staged, bytes);
        }
    }

    void Commit() const
    {
        for (const File& file : files) {
            if (fs::exists(file.target))
                fs::copy_file(file.target, file.backup);
        }

        std::size_t replaced = 0;
        try {
            for (; replaced < files.size(); ++replaced)
                fs::rename(files[replaced].staged, files[replaced].target);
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
    };

    static void PutBack(const File& file)
    {
        if (fs::exists(file.backup))
            fs::rename(file.backup, file.target);
        else
            fs::remove(file.target);
    }

    QTemporaryDir folder{
        QString::fromStdString(Device::DataFolder() / fmt::format("{}{}-XXXXXX", RestorePrefix, ::getpid()))};
    std::vector<File> files;
};

} // namespace

VNSaveArchive::VNSaveArchive(std::shared_ptr<IGameSaveManager> game, std::shared_ptr<IFixtureVersionsProvider> versions,
                             std::vector<std::string> libraryFilePaths)
    : gameSaveManager(Extensions::ThrowIfNull(std::move(game), "gameSaveManager")),
      fixtureVersionsProvider(Extensions::ThrowIfNull(std::move(versions), "fixtureVersionsProvider")),
      libraryPaths(std::move(libraryFilePaths))
{
    RemoveLeftRestores();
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
    const StagedFiles files(saveFile);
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
