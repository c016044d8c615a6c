/*
 * Turns social logins, logouts and gift transactions into named events and hands them to the
 * analytics hub. Each method gathers its parameters in a list first and sends it once at the end,
 * so missing data shortens an event but does not hold it back.
 */
#include "modules/social/SocialAnalytics.h"

#include "framework/logging/VNDebug.h"
#include "framework/utilities/Extensions.h"

namespace VNCore {

SocialAnalytics::SocialAnalytics(std::shared_ptr<IAnalytics> hub)
    : analytics(Extensions::ThrowIfNull(std::move(hub), "analytics"))
{
}

void SocialAnalytics::LogFacebookLogin(FacebookLoginAction facebookAction, const std::optional<VNLoginUser>& loggedUser,
                                       const FriendList& userFriends) const
{
    AnalyticsParameters parameters{{"fb_action", facebookAction == FacebookLoginAction::LogIn ? "login" : "logout"}};
    // The friends are looked at only when there is a user. A null list means they are unknown and
    // leaves the count out, whereas an empty list is reported as 0.
    if (loggedUser) {
        parameters.emplace_back("fb_name", loggedUser->Name);
        parameters.emplace_back("fb_id", loggedUser->UserId);
        parameters.emplace_back("fb_profile_pic_link", loggedUser->PictureUrl);
        if (userFriends)
            parameters.emplace_back(FB_FRIENDS_IN_APP, userFriends->size());
    } else {
        VNDebug::LogError("There is no logged user (value is null). Sending only action parameter.", "SocialAnalytics");
    }
    analytics->SendEvent("vn_facebook_login", parameters);
}

void SocialAnalytics::LogFacebookTransaction(FacebookTransaction transactionType,
                                             const std::optional<std::string>& fbFromID,
                                             const std::optional<std::string>& fbToID,
                                             const std::optional<std::string>& productName) const
{
    // Indexed by the enum's value, so the order must follow FacebookTransaction: Claim is 2 and
    // gives "claim". For a value beyond the table, at() throws std::out_of_range.
    constexpr std::array Names{"accept", "ask", "claim", "invite", "send"};
    // Sender and product are listed even when they hold no value; only the recipient is
    // conditional.
    AnalyticsParameters parameters{{"fb_transaction_type", Names.at(std::size_t(transactionType))},
                                   {"fb_from_id", fbFromID},
                                   {"product_name", productName}};
    if (fbToID.value_or("") != "")
        parameters.emplace_back("fb_to_id", fbToID);
    analytics->SendEvent("vn_facebook_transaction", parameters);
}

} // namespace VNCore
