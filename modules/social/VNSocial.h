#pragma once

#include "engine/core/Json.h"
#include "framework/app/IVNAppComponent.h"
#include "modules/social/SocialAnalytics.h"

namespace Kestrel {

/// The social network module. The SDK holds the login; this holds only caches.
class VNSocial : public ISocialNetwork, public IVNAppComponent, public Owner {
public:
    explicit VNSocial(std::shared_ptr<SocialAnalytics> analytics);

    /// Also empties the lists that callers still hold.
    void Shutdown() override;

    Task<bool> IsAvailable() const override;
    bool IsLoggedIn() const override;
    Task<SocialLoginResult> Login() override;
    Task<SocialLogoutResult> Logout() override;
    Task<AppConnectionStatus> FetchAppConnectionStatus() override;

    Task<std::optional<VNSocialUser>> FetchUserData(std::string userId) override;
    Task<FriendList> FetchFriends() override;
    Task<FriendList> GetFriends() override;

    static VNSocialUser ParseUser(const Json& json);
    void ClearCache();

    std::shared_ptr<std::vector<VNSocialUser>> CachedFriends;

private:
    std::shared_ptr<SocialAnalytics> socialAnalytics;
};

namespace VNSocialFactory {
std::shared_ptr<VNSocial> Create(std::shared_ptr<SocialAnalytics> socialAnalytics);
}

} // namespace Kestrel
