/*
 * Gathers the game's files and then the library's into a save, and restores a save by staging its
 * files before the library's database is disposed of and they are moved into place.
 */
#pragma once

#include "framework/app/IVNAppComponent.h"
#include "framework/fixtures/Fixtures.h"
#include "framework/saves/ISaveArchive.h"

namespace VNCore {

/// The module that builds and restores saves of the game's files and the library's.
class VNSaveArchive final : public IVNAppComponent, public ISaveArchive {
public:
    VNSaveArchive(std::shared_ptr<IGameSaveManager> game, std::shared_ptr<IFixtureVersionsProvider> versions,
                  std::vector<std::string> libraryFilePaths);

    std::string GetCurrentSaveId() override;
    bool CheckCompatibility(const SaveFileHeader& header) const override;
    void RestoreSave(const SaveFile& saveFile) override;
    SaveFile CreateSave() override;

private:
    std::shared_ptr<IGameSaveManager> gameSaveManager;
    std::shared_ptr<IFixtureVersionsProvider> fixtureVersionsProvider;
    // Appended to the game's paths, so a path in both lists makes creating a save fail.
    std::vector<std::string> libraryPaths;
};

} // namespace VNCore
