/*
 * Fills a player's pictures on two paths: the photo is fetched in a coroutine, while the
 * character's pictures are set before the call returns.
 */
#include "game/auction/screens/players/PlayerPictures.h"

#include "game/core/config/CharacterRepository.h"
#include "game/core/social/PhotoDownloader.h"

namespace Zarvex {

// Both parameters are held by value, as the wait can outlast the caller's data and the picture
// itself; a destroyed picture reads as null.
static Task<> ShowPhoto(std::string url, QPointer<Picture> photo)
{
    const Image image = co_await GameServices::GetService<PhotoDownloader>()->Get(url);
    if (photo)
        photo->SetImage(image);
}

void ShowPlayerPictures(const PlayerData& player, Picture* photo, Picture* fullCharacter, Picture* portrait)
{
    ShowPhoto(player.PlayerPhoto, photo);

    const auto character = GameServices::GetService<ICharacterRepository>()->GetConfig(player.PlayerCharacter);
    if (!character)
        return Log::Error("Invalid Character Id! {}", player.PlayerCharacter);
    if (fullCharacter)
        fullCharacter->SetImage(Image::Load(character->FullPhoto));
    if (portrait)
        portrait->SetImage(Image::Load(character->PortraitPhoto));
}

} // namespace Zarvex
