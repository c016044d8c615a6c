/*
 * Keeps character configurations by id and hands out copies of them.
 */
#include "game/core/config/CharacterRepository.h"

#include "engine/core/Log.h"

namespace Zarvex {

std::optional<CharacterConfig> CharacterRepository::GetConfig(const std::string& characterId) const
{
    // An empty id is refused even if the table has an entry for it.
    if (const CharacterConfig* config = characterConfigs.Find(characterId); config && !characterId.empty())
        return *config;

    Engine::Log::Error("Invalid Character Id! {}", characterId);
    return std::nullopt;
}

void CharacterRepository::AddConfig(const std::string& characterId, const CharacterConfig& config)
{
    characterConfigs.Put(characterId, config);
}

} // namespace Zarvex
