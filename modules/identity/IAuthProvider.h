#pragma once

#include "modules/ModuleNamespaces.h"

#include <optional>
#include <string>

namespace VNCore {

/// The cross-app identity, reached through a social login, and the anonymous identity of the installation.
enum class Providers { Facebook = 0, Firebase = 1 };

namespace Auth {

/// The answer to a request for an id token.
struct VNAuthResult {
    bool Success = false;
    /// Empty on success.
    std::string Message;
    std::string Token;
    std::string UserId;
    /// Copied from the request; it does not select the user.
    Providers ProviderId = Providers::Firebase;

    /// Never holds the token.
    std::string ToString() const;
};

/// Keeps the game user and the cross-app user signed in, and hands out their ids and id tokens.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;

    /// Raises LoggedOffFromGameAuth even when there is no game user.
    virtual void LogoutGameUser() = 0;
    virtual void LogoutCrossUser() = 0;
    /// Signs in as a new guest; fails at once when there already is a game user. Asked for before the module's
    /// initialisation, it waits for it, since only then is the installation's user known.
    virtual Task<> LoginWithInstallation() = 0;
    /// False also when there is no game user.
    virtual bool IsAnonymous() const = 0;
    /// Signs both users in as the social account's. An account that has no game user yet adopts the guest.
    virtual Task<> LoginWithFacebook(std::string facebookToken, std::string facebookUserId) = 0;

    /// Empty when there is no game user.
    virtual std::string GetGameUserId() const = 0;
    virtual std::optional<std::string> GetServerUserId() const = 0;

    /// These never fail: a missing user or token is an unsuccessful result.
    virtual Task<VNAuthResult> GetGameIdToken(Providers providerId) = 0;
    virtual Task<VNAuthResult> GetCrossAppIdToken(Providers providerId) = 0;

    /// Raised right after the task of a login has succeeded.
    Event<> LoggedIntoGameAuth;
    Event<> LoggedOffFromGameAuth;
};

} // namespace Auth
} // namespace VNCore
