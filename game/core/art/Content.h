#pragma once

#include "engine/device/Image.h"

#include <string>

// From the id of an item, character or city to what the player sees of it. An unknown id has an empty picture.

namespace Zarvex {

Engine::Image ItemPicture(const std::string& itemId);
std::string ItemName(const std::string& itemId);

Engine::Image CharacterPicture(const std::string& characterId);
Engine::Image CharacterPortrait(const std::string& characterId);
std::string CharacterName(const std::string& characterId);

Engine::Image CityPicture(const std::string& cityId);
std::string CityName(const std::string& cityId);

} // namespace Zarvex
