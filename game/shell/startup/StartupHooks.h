#pragma once

#include "framework/app/VNArguments.h"
#include "framework/fixtures/Fixtures.h"
#include "framework/saves/ISaveArchive.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// The migrations of the game's stored data, of which there are none so far.
class DataMigrationMethods final : public IFixturesProvider {
public:
    int TargetVersion() const override { return 0; }
    Fixtures GetFixturesByVersion() const override { return {}; }
};

/// Describes the game's saves, which hold the library's database alone.
class GameSaveInformation final : public IGameSaveManager {
public:
    /// A line for each preference.
    std::string GetGameInformation() override;
    std::vector<std::string> GetFilesPathsToSave() override { return {}; }
    /// Always fails: the game keeps its state on the server and never enables the cloud save.
    Task<CloudSaveConflictResult> ResolveSaveConflict(SaveFile local, SaveFile remote) override;
};

/// Tells the library's analytics nothing of the sound settings, which the game keeps to itself.
class AudioGameProvider final : public IPlayerAudioConfigProvider {
public:
    bool IsSoundFXEnabled() const override { return false; }
    bool IsMusicEnabled() const override { return false; }
};

/// The game's legal pages.
class ZarvexPrivacyPolicyCustomUrl final : public IPrivacyPolicyCustomUrl {
public:
    std::string CHILDREN_PRIVACY_POLICY_URL() const override { return Page("/childrens-privacy-policy"); }
    std::string PRIVACY_POLICY_URL() const override { return Page("/privacy-policy"); }
    std::string TERMS_OF_SERVICE_URL() const override { return Page("/terms-of-service"); }

private:
    static std::string Page(const std::string& path);
};

} // namespace Zarvex
