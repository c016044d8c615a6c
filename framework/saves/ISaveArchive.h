#pragma once

#include "framework/saves/SaveFile.h"
#include "framework/text/EnumNames.h"

namespace VNCore {

enum class CloudSaveConflictSolution { Cancel, Local, Remote, Ignore };

inline EnumNames<CloudSaveConflictSolution> NamesOf(CloudSaveConflictSolution)
{
    return {"Cancel", "Local", "Remote", "Ignore"};
}

/// Which of two saves is kept, and whether the player chose it.
struct CloudSaveConflictResult {
    CloudSaveConflictSolution Solution = CloudSaveConflictSolution::Cancel;
    bool SolutionByUser = false;
};

/// What the library asks the game about its saves.
class IGameSaveManager {
public:
    virtual ~IGameSaveManager() = default;

    /// The text that describes a save.
    virtual std::string GetGameInformation() = 0;
    /// The game's own files, by absolute paths in the data folder. The library adds its database itself.
    virtual std::vector<std::string> GetFilesPathsToSave() = 0;
    virtual Task<CloudSaveConflictResult> ResolveSaveConflict(SaveFile local, SaveFile remote) = 0;
};

/// Turns the whole state of the game into a save and back.
class ISaveArchive {
public:
    virtual ~ISaveArchive() = default;

    /// Made once for an installation; it travels with its saves.
    virtual std::string GetCurrentSaveId() = 0;
    /// False for a save of a newer data version.
    virtual bool CheckCompatibility(const SaveFileHeader& header) const = 0;
    /// Replaces all the files, or throws and leaves every one as it was.
    virtual void RestoreSave(const SaveFile& saveFile) = 0;
    virtual SaveFile CreateSave() = 0;

    /// Before the files are read.
    Event<> ArchiveStarting;
    /// Before the files are replaced.
    Event<> SaveRestoring;
    /// After the files are replaced, and also after a failed replacement has put the earlier ones back.
    Event<> SaveRestored;
};

} // namespace VNCore
