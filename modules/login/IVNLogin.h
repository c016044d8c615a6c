#pragma once

#include "modules/identity/IAuthProvider.h"
#include "modules/social/VNSocialUser.h"

#include <functional>

namespace VNCore {

/// Hears how a login or logout ended.
using IVNLoginResult = std::function<void(bool success, const std::string& message, Providers provider)>;

/// The guest and social logins with their logouts. Failures are reported, never thrown, and a callback may be null.
class IVNLogin {
public:
    virtual ~IVNLogin() = default;

    virtual const std::optional<VNLoginUser>& LoggedUser() const = 0;
    virtual void Login(IVNLoginResult callback, Providers provider) = 0;
    /// A social logout starts a new guest; with Providers::Firebase no game user is left.
    virtual void Logout(IVNLoginResult callback, Providers provider) = 0;
    virtual bool IsLoggedIntoSocial() const = 0;
    /// Signs the account's game user in again where a social login has outlived it, as when the game user's stored
    /// credentials were lost. False when there is no social login, or the account cannot be reached with it; such a
    /// login is then undone, so that the player can go on as a new guest.
    virtual Task<bool> RestoreGameUser() = 0;

    /// Raised for every finished attempt, after its callback and with the same arguments.
    Event<bool, const std::string&, Providers> OnLogin;
    Event<bool, const std::string&, Providers> OnLogout;
};

} // namespace VNCore
