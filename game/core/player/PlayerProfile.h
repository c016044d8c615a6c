#pragma once

#include "game/core/backend/ApiRecords.h"
#include "game/core/backend/RequestErrors.h"

namespace Zarvex {

/// The player's name and picture on the backend. One is registered; a screen may make_shared one of its own.
class PlayerProfile : public std::enable_shared_from_this<PlayerProfile> {
public:
    /// Reads on every call. Empty, after OnRequestFailure, when the backend cannot be reached; a profile that the
    /// backend sent without a name has the player's initial one.
    Task<ProfileInfo> GetProfile();
    Task<std::string> GetPlayerName();
    Task<std::string> GetUserPhotoUrl();
    /// Fails with RequestFailureException when the stored picture cannot be read or the name cannot be posted.
    Task<> SetPlayerName(std::string newName);

    /// What the last read yielded.
    ProfileInfo CachedProfileInfo() const { return cachedProfileInfo; }

    /// The first profile of a player: the social network's name and picture, or else a name made from the game
    /// user id.
    static ProfileInfo InitialProfileInfo();

    /// A read has failed.
    Event<const RequestFailureException&> OnRequestFailure;

private:
    Task<ProfileInfo> ReadProfile();

    ProfileInfo cachedProfileInfo;
};

} // namespace Zarvex
