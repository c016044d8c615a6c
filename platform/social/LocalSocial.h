#pragma once

#include "engine/net/Http.h"
#include "platform/social/SocialSdk.h"

namespace Platform {

/// The social network of the local server, with its few made-up accounts.
class LocalSocial : public SocialSdk, public Owner {
public:
    LocalSocial();

    bool IsInitialized() const override { return initialization.Succeeded(); }
    Task<> Init() override;

    std::optional<AccessToken> CurrentAccessToken() const override { return accessToken; }
    Task<SocialLoginAnswer> LogInWithReadPermissions(std::vector<std::string> permissions) override;
    void LogOut() override;

    Task<SocialAnswer> Api(std::string query, GraphMethod method, Form form) override;
    /// Every account uses the app, so no filter hides a friend.
    Task<AppRequestAnswer> SendAppRequest(AppRequest request) override;

private:
    Task<> Initialize();
    Task<SocialLoginAnswer> LogIn();
    HttpHeaders Credentials() const;

    Task<> initialization;
    Task<SocialLoginAnswer> login;
    std::optional<AccessToken> accessToken;
};

} // namespace Platform
