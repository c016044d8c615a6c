#include "game/core/player/PlayerProfile.h"

#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/PerseveringRequestTask.h"
#include "game/core/social/FacebookClient.h"
#include "game/core/text/Text.h"
#include "modules/VNApp.h"

namespace Zarvex {

Task<ProfileInfo> PlayerProfile::GetProfile()
{
    try {
        co_return co_await ReadProfile();
    } catch (const RequestFailureException&) {
        co_return ProfileInfo();
    }
}

Task<std::string> PlayerProfile::GetPlayerName()
{
    co_return (co_await GetProfile()).Alias();
}

Task<std::string> PlayerProfile::GetUserPhotoUrl()
{
    co_return (co_await GetProfile()).PictureUrl();
}

Task<> PlayerProfile::SetPlayerName(std::string newName)
{
    // The post replaces the picture too, so it carries the stored one, or none when the read did not tell it.
    const ProfileInfo stored = co_await ReadProfile();
    co_await GameServices::GetService<GameApiClient>()->PostProfileInfo(std::move(newName), stored.picture);
}

ProfileInfo PlayerProfile::InitialProfileInfo()
{
    const auto social = GameServices::GetService<FacebookClient>();
    if (social && social->IsLoggedIn())
        return {.alias = social->GetUserName(), .picture = social->GetUserPhotoUrl()};
    return {.alias = "Player" + FirstCharacters(VNApp::Auth()->GetGameUserId(), 4), .picture = "default"};
}

Task<ProfileInfo> PlayerProfile::ReadProfile()
{
    const auto client = GameServices::GetService<GameApiClient>();
    try {
        ProfileInfo read = co_await PerseveringRequestTask::Fetch([client] { return client->GetProfileInfo(); });
        // The backend keeps no profile without a name, so an answer without one tells nothing of it. The name that
        // the player started with stands in, since an empty one would show as no name at all.
        if (read.alias.empty())
            read.alias = InitialProfileInfo().alias;
        cachedProfileInfo = std::move(read);
    } catch (const RequestFailureException& failure) {
        cachedProfileInfo = {};
        OnRequestFailure.Raise(failure);
        throw;
    }
    co_return cachedProfileInfo;
}

} // namespace Zarvex
