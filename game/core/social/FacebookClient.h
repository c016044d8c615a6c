#pragma once

#include "game/core/Zarvex.h"
#include "modules/identity/IAuthProvider.h"
#include "modules/social/VNSocialUser.h"

namespace Zarvex {

/// How a social login ended; nothing dispatches it.
struct FacebookLogin : Signal {
    bool success = false;
    std::string message;
    Providers provider = Providers::Facebook;
};

/// How a social logout ended.
struct FacebookLogout : Signal {
    bool success = false;
    std::string message;
    Providers provider = Providers::Facebook;
};

/// The game's side of the social network.
class FacebookClient : public Owner, public std::enable_shared_from_this<FacebookClient> {
public:
    static constexpr auto ALREADY_PROCESSING_ERROR = "There is already a login process running";

    explicit FacebookClient(std::shared_ptr<ISignalDispatcher> dispatcher);

    /// False when it failed, and at once while another login runs.
    Task<bool> Login();
    /// Fails with the login module's message.
    Task<> Logout();

    bool IsLoggedIn() const;
    // Both are empty while nobody is logged in.
    std::string GetUserName() const;
    std::string GetUserPhotoUrl() const;
    const std::string& LastErrorMessage() const { return lastErrorMessage; }

    Task<std::optional<VNSocialUser>> FetchUserData() const;
    /// Empty when they cannot be fetched.
    Task<std::vector<VNSocialUser>> GetAllFriends();
    /// Fetches friends and their requests ahead of need.
    Task<> FetchFriends();

private:
    void OnLogin(bool success, const std::string& message, Providers provider);
    void OnLogout(bool success, const std::string& message, Providers provider);

    std::string lastErrorMessage;
    bool processing = false;
    bool loggedIn = false;
    std::shared_ptr<ISignalDispatcher> signalDispatcher;
    std::optional<Promise<>> currentLogoutPromise;
};

} // namespace Zarvex
