#pragma once

#include "game/core/config/ConfigRecords.h"
#include "game/core/config/ConfigTable.h"

#include <optional>

namespace Zarvex {

/// Every character that the configuration has named in this run.
class ICharacterRepository {
public:
    virtual ~ICharacterRepository() = default;

    /// None, with an error in the log, for an empty or unknown id.
    virtual std::optional<CharacterConfig> GetConfig(const std::string& characterId) const = 0;
    virtual void AddConfig(const std::string& characterId, const CharacterConfig& config) = 0;
    virtual std::vector<CharacterConfig> GetAllCharactersConfigs() const = 0;
};

/// Keeps the characters in memory.
class CharacterRepository final : public ICharacterRepository {
public:
    std::optional<CharacterConfig> GetConfig(const std::string& characterId) const override;
    void AddConfig(const std::string& characterId, const CharacterConfig& config) override;
    std::vector<CharacterConfig> GetAllCharactersConfigs() const override { return characterConfigs.All(); }

private:
    ConfigTable<CharacterConfig> characterConfigs;
};

} // namespace Zarvex
