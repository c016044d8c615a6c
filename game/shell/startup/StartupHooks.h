#pragma once

#include "framework/app/VNArguments.h"
#include "framework/fixtures/Fixtures.h"
#include "framework/saves/ISaveArchive.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

namespace Persistence {

/// The settings of the game's data migrations: the version that stored data is brought up to.
struct VNDataMigrationInfo {
    std::int32_t targetMigrationVersion = 0;
};

} // namespace Persistence

/// The migrations of the game's stored data, of which there are none so far.
class DataMigrationMethods final : public IFixturesProvider {
public:
    /// The game ships no migration settings, so a fresh record answers, made on first use.
    int TargetVersion() const override
    {
        if (!cachedMigrationInfo)
            cachedMigrationInfo.emplace();
        return cachedMigrationInfo->targetMigrationVersion;
    }
    Fixtures GetFixturesByVersion() const override { return {}; }

private:
    mutable std::optional<Persistence::VNDataMigrationInfo> cachedMigrationInfo;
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
