/*
 * Turns ids into what is shown on screen. Items and characters are looked up in their config
 * repositories, while a city needs no config: its picture path and its name follow from the id
 * itself.
 */
#include "game/core/art/Content.h"

#include "game/core/Zarvex.h"
#include "game/core/config/CharacterRepository.h"
#include "game/core/config/ItemRepository.h"
#include "modules/localization/Localization.h"

namespace Zarvex {
namespace {

// An unknown id gives a default config instead of a failure, so the callers can read its fields
// without a check.
ItemConfig Item(const std::string& id)
{
    return GameServices::GetService<IItemRepository>()->TryGetConfig(id).value_or(ItemConfig());
}

CharacterConfig Character(const std::string& id)
{
    return GameServices::GetService<ICharacterRepository>()->GetConfig(id).value_or(CharacterConfig());
}

} // namespace

Image ItemPicture(const std::string& itemId)
{
    return Image::Load(Item(itemId).Thumbnail);
}

// The id doubles as the localization key, unlike a character's name, which comes from its config.
std::string ItemName(const std::string& itemId)
{
    return Localization::Get(itemId);
}

Image CharacterPicture(const std::string& characterId)
{
    return Image::Load(Character(characterId).FullPhoto);
}

Image CharacterPortrait(const std::string& characterId)
{
    return Image::Load(Character(characterId).PortraitPhoto);
}

std::string CharacterName(const std::string& characterId)
{
    return Character(characterId).Name;
}

Image CityPicture(const std::string& cityId)
{
    // "City01" loads "Cities/City01".
    return Image::Load("Cities/" + cityId);
}

std::string CityName(const std::string& cityId)
{
    return Localization::Get(cityId);
}

} // namespace Zarvex
