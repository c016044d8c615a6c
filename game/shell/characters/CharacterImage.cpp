/*
 * Loads the picture for a selected id from the character's config, and keeps the present picture
 * when there is no config.
 */
#include "game/shell/characters/CharacterImage.h"

#include "game/core/config/CharacterRepository.h"

namespace Zarvex {

void CharacterImage::ShowSelection(const std::string& selectedId)
{
    if (const auto config = GameServices::GetService<ICharacterRepository>()->GetConfig(selectedId))
        characterImage->SetImage(Image::Load(type == PORTRAIT ? config->PortraitPhoto : config->FullPhoto));
}

} // namespace Zarvex
