/*
 * Separates what the social module reports from where it goes: callers hold the interface, and the
 * implementation passes the events on to a shared analytics hub.
 */
#pragma once

#include "modules/analytics/IAnalytics.h"
#include "modules/social/ISocialNetwork.h"

namespace VNCore {

enum class FacebookLoginAction { LogIn = 0, LogOut = 1 };
// The values are positions in the table of names in LogFacebookTransaction, so a new kind needs
// its name at the same place there.
enum class FacebookTransaction { Accept = 0, Ask = 1, Claim = 2, Invite = 3, Send = 4 };

/// Where social logins, logouts and gifts are reported.
class ISocialAnalytics {
public:
    virtual ~ISocialAnalytics() = default;

    // Without a user only the action is sent, and a null friend list leaves out their number.
    virtual void LogFacebookLogin(FacebookLoginAction facebookAction, const std::optional<VNLoginUser>& loggedUser,
                                  const FriendList& userFriends) const = 0;
    /// A missing or empty recipient is left out.
    virtual void LogFacebookTransaction(FacebookTransaction transactionType, const std::optional<std::string>& fbFromID,
                                        const std::optional<std::string>& fbToID,
                                        const std::optional<std::string>& productName) const = 0;
};

/// Reports them to the analytics hub.
class SocialAnalytics final : public ISocialAnalytics {
public:
    // VNSocial::FetchFriends uses the same name for a user property, so a change here alters both
    // the event and that property.
    static constexpr auto FB_FRIENDS_IN_APP = "fb_friends_in_app";

    explicit SocialAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogFacebookLogin(FacebookLoginAction facebookAction, const std::optional<VNLoginUser>& loggedUser,
                          const FriendList& userFriends) const override;
    void LogFacebookTransaction(FacebookTransaction transactionType, const std::optional<std::string>& fbFromID,
                                const std::optional<std::string>& fbToID,
                                const std::optional<std::string>& productName) const override;

private:
    // Checked for null once, in the constructor; the methods use it without a test.
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore
