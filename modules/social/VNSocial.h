/*
 * Declares the social module as both a network and an app component. The fetching methods replace
 * the caches, and the gift methods are built from three private helpers that show a dialog, delete
 * requests and check whether requests can be answered.
 */
#pragma once

#include "engine/core/Json.h"
#include "framework/app/IVNAppComponent.h"
#include "modules/social/SocialAnalytics.h"

namespace VNCore {

/// The social network module. The SDK holds the login; this holds only caches.
class VNSocial : public ISocialNetwork, public IVNAppComponent, public Owner {
public:
    explicit VNSocial(std::shared_ptr<ISocialAnalytics> analytics);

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

    SocialRequests CachedRequests() const override { return cachedRequests; }
    Task<SocialRequests> FetchSocialRequests() override;

    Task<bool> SendGift(Gift gift) override;
    Task<bool> SendGiftToUser(Gift gift, std::vector<VNSocialUser> toUsers) override;
    Task<bool> AskForGift(Gift gift) override;
    Task<bool> AskForGiftToUser(Gift gift, std::vector<VNSocialUser> toUsers) override;

    Task<bool> DeleteRequest(VNSocialRequest request) override;
    Task<bool> DeleteRequest(std::vector<VNSocialRequest> requests) override;
    // Overriding this name hides the interface's overload for a single request, which the using
    // declarations below bring back.
    Task<bool> ClaimGift(std::vector<VNSocialRequest> gifts) override;
    Task<bool> AcceptSolicitation(std::vector<VNSocialRequest> solicitations, Gift gift) override;
    using ISocialNetwork::AcceptSolicitation;
    using ISocialNetwork::ClaimGift;

    // Also reads the sender and the recipient of a request.
    static VNSocialUser ParseUser(const Json& json);
    void ClearCache();

    // Null before a fetch and after a failed one; empty when the fetch found no friends.
    std::shared_ptr<std::vector<VNSocialUser>> CachedFriends;

private:
    using Recipients = std::optional<std::vector<VNSocialUser>>;

    // Without recipients the dialog is filtered to users of the app; with them it gets exactly
    // their ids.
    Task<bool> ShowRequestDialog(VNSocialRequest::RequestType type, Gift gift, Recipients toUsers);
    // The query must be escaped already; it names either one request or a list of ids.
    Task<bool> Delete(std::string query);
    /// Logs why the requests cannot be answered, if they cannot.
    Task<bool> CanAnswer(std::vector<VNSocialRequest> requests, VNSocialRequest::RequestType type,
                         std::string wrongTypeMessage);

    // Not a pointer to const, because Shutdown empties the map that callers share.
    std::shared_ptr<SocialRequestsByType> cachedRequests;
    std::shared_ptr<ISocialAnalytics> socialAnalytics;
};

namespace VNSocialFactory {
std::shared_ptr<VNSocial> Create(std::shared_ptr<ISocialAnalytics> socialAnalytics);
}

} // namespace VNCore
