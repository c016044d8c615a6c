/*
 * Reads the files at the given paths into memory and describes them in a header that keeps their
 * order, their sizes and the data versions. The order matters later, since the encoder lays the
 * bytes out by it. The archive's own version stays 0 here, and the encoder sets it.
 */
#include "framework/saves/SaveFile.h"

#include "engine/device/Files.h"
#include "framework/utilities/Errors.h"

#include <limits>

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
    // Reading under the 32-bit limit is what keeps the cast to int below from losing part of a
    // size. One bad path ends the whole save, so a partial one is not returned.
    for (const std::string& path : filesPaths) {
        // The header keeps each size as a 32-bit number.
        auto bytes = Files::Read(path, std::numeric_limits<std::int32_t>::max());
        if (!bytes)
            throw std::runtime_error("Cannot read " + path);
        const auto [file, isNew] = save.FilesInSave.emplace(path, std::move(*bytes));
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
