#pragma once

#include "modules/social/VNSocialUser.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kestrel {

/// The module's own cached list, not a copy; null when the friends could not be fetched.
using FriendList = std::shared_ptr<const std::vector<VNSocialUser>>;

/// How a login to the social network ended. A cancelled one has neither user nor message.
struct SocialLoginResult {
    bool success = false;
    std::optional<VNLoginUser> loggedUser;
    std::string message;
};

struct SocialLogoutResult {
    bool success = false;
    std::string message;
};

/// Whether the account still lets the app in.
struct AppConnectionStatus {
    bool stillConnected = false;
    std::string message;
};

/// The player's social network. Its tasks never fail, and need not be kept or awaited.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    /// Logged in, and the internet answers. Await it: the task itself always tests true.
    virtual Task<bool> IsAvailable() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual Task<SocialLoginResult> Login() = 0;
    virtual Task<SocialLogoutResult> Logout() = 0;
    virtual Task<AppConnectionStatus> FetchAppConnectionStatus() = 0;

    /// The id "me" names the player.
    virtual Task<std::optional<VNSocialUser>> FetchUserData(std::string userId) = 0;
    virtual Task<FriendList> FetchFriends() = 0;
    /// Done at once when the friends are cached.
    virtual Task<FriendList> GetFriends() = 0;
};

} // namespace Kestrel
