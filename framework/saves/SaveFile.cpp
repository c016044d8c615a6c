#include "framework/saves/SaveFile.h"

#include "framework/utilities/Errors.h"
#include "framework/utilities/Utils.h"

namespace VNCore {

SaveFile SaveFileBuilder::CreateSaveFile(const std::vector<std::string>& filesPaths, int gameFixture, int vnFixture,
                                         std::string gameInformation, std::string saveId)
{
    if (filesPaths.empty())
        throw ArgumentException("The list of paths is empty.");

    SaveFile save{.Header = {.FilesOrder = filesPaths,
                             .GameFixtureVersion = gameFixture,
                             .LibraryFixtureVersion = vnFixture,
                             .GameInformationText = std::move(gameInformation),
                             .CloudSaveID = std::move(saveId),
                             .UtcTimestamp = Time::UtcNow()}};
    for (const std::string& path : filesPaths) {
        const auto [file, isNew] = save.FilesInSave.emplace(path, Utils::ReadTextFile(path));
        if (!isNew)
            throw ArgumentException("A path is listed twice: " + path);
        save.Header.FileSizes[path] = int(file->second.size());
    }
    ComplementHeaderWithDefaultValues(save.Header);
    return save;
}

void SaveFileBuilder::ComplementHeaderWithDefaultValues(SaveFileHeader& header)
{
    if (header.GameEngine.empty())
        header.GameEngine = "kestrel";
}

} // namespace VNCore
