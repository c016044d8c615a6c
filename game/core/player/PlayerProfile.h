#pragma once

#include "game/core/backend/ApiRecords.h"
#include "game/core/backend/RequestErrors.h"

namespace Zarvex {

/// The player's name and picture on the backend. One is registered; a screen may make_shared one of its own.
class PlayerProfile : public std::enable_shared_from_this<PlayerProfile> {
public:
    /// Reads on every call. Empty, after OnRequestFailure, when the backend cannot be reached.
    Task<ProfileInfo> GetProfile();
    Task<std::string> GetPlayerName();
    Task<std::string> GetUserPhotoUrl();
    /// Fails with RequestFailureException when the stored picture cannot be read or the name cannot be posted.
    Task<> SetPlayerName(std::string newName);

    /// What the last read yielded.
    ProfileInfo CachedProfileInfo() const { return cachedProfileInfo; }

    /// A read has failed.
    Event<const RequestFailureException&> OnRequestFailure;

private:
    Task<ProfileInfo> ReadProfile();

    ProfileInfo cachedProfileInfo;
};

} // namespace Zarvex
