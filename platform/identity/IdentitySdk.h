#pragma once

#include "platform/Sdk.h"

#include <optional>
#include <string>

namespace Platform {

struct IdentityUser {
    std::string id;
    bool isAnonymous = false;
};

/// One project of the identity service, whose user stays signed in across restarts. No error text holds a token.
class IdentityApp {
public:
    virtual ~IdentityApp() = default;

    virtual std::optional<IdentityUser> CurrentUser() const = 0;
    virtual Task<> SignInAnonymously() = 0;
    /// Replaces the current user on success only.
    virtual Task<> SignInWithCustomToken(std::string token) = 0;
    virtual void SignOut() = 0;
    /// The current user's, renewed when it is about to expire.
    virtual Task<std::string> IdToken() = 0;
};

/// What names a project other than the app's own.
struct IdentityAppOptions {
    std::string appId;
    std::string apiKey;
};

/// The identity service.
class IdentitySdk {
public:
    virtual ~IdentitySdk() = default;

    virtual std::shared_ptr<IdentityApp> DefaultApp() = 0;
    /// Throws when an app of that name exists.
    virtual std::shared_ptr<IdentityApp> CreateApp(const std::string& name, const IdentityAppOptions& options) = 0;
};

} // namespace Platform
