#pragma once

#include "engine/net/Http.h"
#include "framework/app/IVNAppComponent.h"
#include "modules/identity/IAuthProvider.h"

namespace Platform {
class IdentityApp;
}

namespace VNCore {
namespace Auth {

/// The paths of the platform backend's identity service.
namespace VNAuthConsts {
constexpr std::string_view CURRENT_API_VERSION = "v3";
constexpr std::string_view AUTH_SERVICE = "/auth/v3/users";
constexpr std::string_view ACTION_LOGIN_FACEBOOK = "/actions/facebook/login";
constexpr std::string_view ACTION_LOGIN_GAME = "/actions/game-login";
constexpr std::string_view ACTION_LINK_FACEBOOK = "/actions/facebook/link";
} // namespace VNAuthConsts
} // namespace Auth

/// The identity module: a user in the game's project, and one in the project that all our apps share.
class VNAuth : public IAuthProvider, public IVNAppComponent, public Owner {
public:
    void Initialize() override;

    void LogoutGameUser() override;
    void LogoutCrossUser() override;
    Task<> LoginWithInstallation() override;
    bool IsAnonymous() const override;
    Task<> LoginWithFacebook(std::string facebookToken, std::string facebookUserId) override;

    std::string GetGameUserId() const override;
    std::optional<std::string> GetServerUserId() const override;
    Task<VNAuthResult> GetGameIdToken(Providers providerId) override;
    Task<VNAuthResult> GetCrossAppIdToken(Providers providerId) override;

private:
    /// The game user that the backend has for a social account: none when it has no such user, "" when it did not say.
    using LinkedGameUser = std::optional<std::string>;

    Task<> Announce(Task<> signIn);
    Task<> Settle(Task<> signIn, Promise<> login);
    Task<> SignInAsGuest();
    Task<> SignInWithSocialAccount(std::string facebookToken, std::string facebookUserId);
    Task<LinkedGameUser> GetCurrentGameUserIdVNServer(std::string facebookUserId);
    /// Yields the cross-app user's id token.
    Task<std::string> LoginToAuthServer(std::string facebookToken);
    /// Yields the custom token of the account's game user.
    Task<std::string> LoginToGameServer(HttpHeaders headers);
    Task<VNAuthResult> GetUserTokenAsync(std::shared_ptr<Platform::IdentityApp> project, Providers providerId);

    bool useDevAuthServer = false;
    /// Settled by the first initialisation; a guest sign-in asked for earlier waits for it.
    Promise<> projectsTaken;
    std::shared_ptr<Platform::IdentityApp> gameProject;
    std::shared_ptr<Platform::IdentityApp> serverProject;
};

namespace VNAuthFactory {
std::shared_ptr<VNAuth> Create();
}

} // namespace VNCore
