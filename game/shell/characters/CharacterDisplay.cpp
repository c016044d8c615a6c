/*
 * Passes the selected id to the virtual ShowSelection once on enabling, then from each
 * OnUpdateCharacterSignal until disabling.
 */
#include "game/shell/characters/CharacterDisplay.h"

#include "game/core/player/CharacterModel.h"

namespace Zarvex {

void CharacterDisplay::OnEnable()
{
    ShowCurrentSelection();
    FollowSelection();
}

void CharacterDisplay::OnDisable()
{
    // Names the same object and method as FollowSelection, so a subclass that replaces OnEnable
    // but calls FollowSelection is still unsubscribed here.
    GameServices::GetService<SignalDispatcher>()->RemoveListener<OnUpdateCharacterSignal>(
        this, &CharacterDisplay::OnUpdateCharacter);
}

void CharacterDisplay::FollowSelection()
{
    GameServices::GetService<SignalDispatcher>()->AddListener<OnUpdateCharacterSignal>(
        this, &CharacterDisplay::OnUpdateCharacter);
}

void CharacterDisplay::ShowCurrentSelection()
{
    ShowSelection(GameServices::GetService<CharacterModel>()->GetSelectedCharacter());
}

void CharacterDisplay::OnUpdateCharacter(const OnUpdateCharacterSignal& signal)
{
    ShowSelection(signal.name);
}

} // namespace Zarvex
