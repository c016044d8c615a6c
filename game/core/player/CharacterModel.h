#pragma once

#include "game/core/Zarvex.h"
#include "game/core/config/CharacterRepository.h"

namespace Zarvex {

/// A character has been selected.
struct OnUpdateCharacterSignal : Signal {
    /// Its id.
    std::string name;
};

/// Remembers on the device which character the player bids as.
class CharacterModel {
public:
    explicit CharacterModel(std::shared_ptr<ICharacterRepository> characters) : repository(std::move(characters)) {}

    /// Selects one at random when the stored id is unknown; empty only when no character is configured.
    std::string GetSelectedCharacter();
    void SelectCharacter(const std::string& characterId);
    /// Empty when no character is configured.
    CharacterConfig GetRandomCharacter() const;

private:
    std::shared_ptr<ICharacterRepository> repository;
};

} // namespace Zarvex
