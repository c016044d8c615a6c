/*
 * Fills a character's card once on waking, then lets each selection change decide between a usable
 * button and the selected label.
 */
#include "game/shell/characters/CharacterSelectPanel.h"

#include "game/core/art/Content.h"
#include "game/core/player/CharacterModel.h"

namespace Zarvex {

void CharacterSelectPanel::Awake()
{
    // Copied into the click handler by value, since the handler runs after this local has gone.
    const std::string id = characterId.toStdString();
    nameText->SetText(CharacterName(id));
    portrait->SetImage(CharacterPortrait(id));
    selectButton->OnClick.Add(this, [id] { GameServices::GetService<CharacterModel>()->SelectCharacter(id); });
}

void CharacterSelectPanel::ShowSelection(const std::string& selectedId)
{
    const bool isSelected = selectedId == characterId.toStdString();
    selectButton->SetInteractable(!isSelected);
    selectedLabel.SetActive(isSelected);
}

} // namespace Zarvex
