/*
 * Settles which character the player has. A stored id that the repository knows is returned
 * unchanged; otherwise a random one is picked and stored through SelectCharacter, which also
 * announces it, so that later calls give the same answer.
 */
#include "game/core/player/CharacterModel.h"

#include "engine/core/Random.h"
#include "framework/storage/VNPlayerPrefs.h"

namespace Zarvex {

constexpr auto SelectedCharacterKey = "SelectedCharacter";

std::string CharacterModel::GetSelectedCharacter()
{
    std::string id = VNPlayerPrefs::Read(SelectedCharacterKey, std::string());
    // A new player has chosen nothing yet, which is no unknown id to report.
    if (!id.empty() && repository->GetConfig(id))
        return id;

    id = GetRandomCharacter().Id;
    // With no character configured the id is empty, and selecting it would store and announce
    // nobody.
    if (!id.empty())
        SelectCharacter(id);
    return id;
}

void CharacterModel::SelectCharacter(const std::string& characterId)
{
    VNPlayerPrefs::Set(SelectedCharacterKey, characterId);
    GameServices::GetService<SignalDispatcher>()->Dispatch(OnUpdateCharacterSignal{.name = characterId});
}

CharacterConfig CharacterModel::GetRandomCharacter() const
{
    const std::vector<CharacterConfig> characters = repository->GetAllCharactersConfigs();
    return characters.empty() ? CharacterConfig() : characters[Random::Range(0, int(characters.size()))];
}

} // namespace Zarvex
