#pragma once

#include "framework/text/Dates.h"

#include <map>
#include <string>
#include <vector>

namespace VNCore {

/// What a save holds, which data versions wrote it and whose it is.
struct SaveFileHeader {
    static void Members(auto& self, auto member)
    {
        member("engine", self.GameEngine);
        member("order", self.FilesOrder);
        member("sizes", self.FileSizes);
        member("metadataVersion", self.ArchiveFixtureVersion);
        member("contentsVersion", self.GameFixtureVersion);
        member("vnVersion", self.LibraryFixtureVersion);
        member("gameInformationText", self.GameInformationText);
        member("cloudSaveID", self.CloudSaveID);
        member("timestamp", self.UtcTimestamp);
    }

    std::string GameEngine;
    std::vector<std::string> FilesOrder;
    std::map<std::string, int> FileSizes;
    int ArchiveFixtureVersion = 0;
    int GameFixtureVersion = 0;
    int LibraryFixtureVersion = 0;
    std::string GameInformationText;
    std::string CloudSaveID;
    DateTime UtcTimestamp = MinDateTime;
};

/// A set of the app's files. Its paths are absolute until it is encoded.
struct SaveFile {
    SaveFileHeader Header;
    /// From path to bytes.
    std::map<std::string, std::string> FilesInSave;
};

namespace SaveFileBuilder {

/// Reads the files. Throws when there are none, or one is unreadable or listed twice.
SaveFile CreateSaveFile(const std::vector<std::string>& filesPaths, int gameFixture, int vnFixture,
                        std::string gameInformation, std::string saveId);
void ComplementHeaderWithDefaultValues(SaveFileHeader& header);

} // namespace SaveFileBuilder
} // namespace VNCore
