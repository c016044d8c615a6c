#include "game/core/player/PlayerProfile.h"

#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/PerseveringRequestTask.h"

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
    // The post replaces the whole profile, so it must not go out without the stored picture.
    const ProfileInfo stored = co_await ReadProfile();
    co_await GameServices::GetService<GameApiClient>()->PostProfileInfo(std::move(newName), stored.PictureUrl());
}

Task<ProfileInfo> PlayerProfile::ReadProfile()
{
    const auto client = GameServices::GetService<GameApiClient>();
    try {
        cachedProfileInfo = co_await PerseveringRequestTask::Fetch([client] { return client->GetProfileInfo(); });
    } catch (const RequestFailureException& failure) {
        cachedProfileInfo = {};
        OnRequestFailure.Raise(failure);
        throw;
    }
    co_return cachedProfileInfo;
}

} // namespace Zarvex
