/*
 * Fills a row in two steps: the name at once, the picture when its download has finished.
 */
#include "game/shell/social/FacebookUserUI.h"

#include "game/core/social/PhotoDownloader.h"

namespace Zarvex {

// The strings are taken by value, so they stay valid in the coroutine when the caller goes on
// without awaiting it.
Task<> FacebookUserUI::ListFacebookFriendsData(std::string name, std::string pictureUrl)
{
    Log::Info("Nome do amigo: {} Foto URL: {}", name, pictureUrl);
    username->SetText(name);

    const Image photo = co_await GameServices::GetService<PhotoDownloader>()->Get(pictureUrl);
    userPhoto->SetImage(photo);
    Log::Info("Textura gerada: {}", photo.Url().toString().toStdString());
}

} // namespace Zarvex
