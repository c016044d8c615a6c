#pragma once

#include "modules/social/VNSocialRequest.h"

#include <memory>
#include <optional>
#include <vector>

namespace VNCore {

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

    /// Null until a fetch has succeeded. Claiming and deleting leave it as it is.
    virtual SocialRequests CachedRequests() const = 0;
    /// Null after a failure. Requests of an unknown kind or sender are deleted and never shown.
    virtual Task<SocialRequests> FetchSocialRequests() = 0;

    /// These show the network's dialog, and yield true when it has sent the request.
    virtual Task<bool> SendGift(Gift gift) = 0;
    virtual Task<bool> SendGiftToUser(Gift gift, std::vector<VNSocialUser> toUsers) = 0;
    virtual Task<bool> AskForGift(Gift gift) = 0;
    virtual Task<bool> AskForGiftToUser(Gift gift, std::vector<VNSocialUser> toUsers) = 0;

    virtual Task<bool> DeleteRequest(VNSocialRequest request) = 0;
    virtual Task<bool> DeleteRequest(std::vector<VNSocialRequest> requests) = 0;
    /// Claiming is deleting: what a gift brings is for the caller to grant, once this has yielded true.
    virtual Task<bool> ClaimGift(std::vector<VNSocialRequest> gifts) = 0;
    /// Deletes the friends' wishes, and then sends the gift to those friends.
    virtual Task<bool> AcceptSolicitation(std::vector<VNSocialRequest> solicitations, Gift gift) = 0;

    Task<bool> ClaimGift(const VNSocialRequest& gift) { return ClaimGift(std::vector{gift}); }
    Task<bool> AcceptSolicitation(const VNSocialRequest& solicitation, Gift gift)
    {
        return AcceptSolicitation(std::vector{solicitation}, std::move(gift));
    }
};

} // namespace VNCore
