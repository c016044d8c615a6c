/*
 * Keeps a list of the archives in one folder and passes saves between that folder and the save
 * archive. Initialization fills the list from headers alone, and a load accepts only an entry
 * whose path is in it. Saving creates, encodes and writes the file before it touches the list, so
 * a failure on the way leaves the list unchanged.
 */
#include "framework/saves/VNLocalSave.h"

#include "engine/device/Files.h"
#include "framework/utilities/Extensions.h"

namespace VNCore {

constexpr auto SAVE_FILE_EXTENSION = ".vnsavearchive";

SaveFileInfo::SaveFileInfo(std::string gameInformation, std::string path)
    : GameInformation(std::move(gameInformation)), ArchivePath(std::move(path))
{
    // Checks the member, because the parameter has already been moved from.
    Extensions::ThrowIfNullOrEmpty(ArchivePath, "path");
}

VNLocalSave::VNLocalSave(std::shared_ptr<ISaveArchive> archive, std::shared_ptr<ISaveFileEncoder> encoder,
                         std::filesystem::path folder)
    : saveArchive(Extensions::ThrowIfNull(std::move(archive), "saveArchive")), fileEncoder(std::move(encoder)),
      saveFilesPath(std::move(folder))
{
    Extensions::ThrowIfNullOrEmpty(saveFilesPath.string(), "saveFilesPath");
    Extensions::ThrowIfNull(fileEncoder, "fileEncoder");
}

void VNLocalSave::Initialize()
{
    // Cleared first, so a repeated call does not list archives twice. When the folder cannot be
    // listed, the list stays empty.
    saveFiles.clear();
    std::vector<std::string> names;
    try {
        names = Files::List(saveFilesPath);
    } catch (const std::exception& error) {
        Extensions::LogWarning(this, "The saves cannot be found: {0}", error);
    }
    for (const std::string& name : names) {
        const std::filesystem::path path = saveFilesPath / name;
        if (path.extension() != SAVE_FILE_EXTENSION)
            continue;
        // One try for each file, so a damaged archive does not hide those after it.
        try {
            // The files wait for a load, which reads them with the header again.
            saveFiles.push_back({ReadArchiveHeader(path).GameInformationText, path});
        } catch (const std::exception& error) {
            // Kept aside, so that no later start reads it again to warn of it again.
            try {
                // The file is set aside while the arguments are evaluated, before the warning is
                // logged. If that throws, the handler below logs both errors instead.
                Extensions::LogWarning(this, "Skipping the save {0}: {1}. It is kept as {2}", path.string(), error,
                                       Files::SetAside(path).filename().string());
            } catch (const std::exception& notKept) {
                Extensions::LogWarning(this, "Skipping the save {0}: {1}. {2}", path.string(), error, notKept);
            }
        }
    }
}

SaveFileInfo VNLocalSave::Save()
{
    SaveFile save = saveArchive->CreateSave();
    const std::string name = Extensions::RemoveInvalidFileNameCharacters(save.Header.CloudSaveID);
    const SaveFileInfo info{save.Header.GameInformationText, saveFilesPath / (name + SAVE_FILE_EXTENSION)};
    SaveFileToDisk(fileEncoder->Encode(save), info.ArchivePath);

    // Entries are equal when their paths are, so the earlier entry goes even if its description
    // differs, and the new one moves to the end.
    std::erase(saveFiles, info);
    saveFiles.push_back(info);
    return info;
}

void VNLocalSave::Load(const SaveFileInfo& info)
{
    if (std::ranges::find(saveFiles, info) == saveFiles.end())
        throw ArgumentException("FileInfo corresponding file do not exist.");
    // The archive is read and decoded in full before the restore begins, so a damaged one changes
    // none of the game's files.
    saveArchive->RestoreSave(ReadSave(info.ArchivePath));
}

void VNLocalSave::SaveFileToDisk(std::string_view bytes, const std::filesystem::path& path)
{
    Files::Write(path, bytes);
}

SaveFile VNLocalSave::ReadSave(const std::string& path) const
{
    return fileEncoder->Decode(ReadArchive(path));
}

} // namespace VNCore
