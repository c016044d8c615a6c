/*
 * Handles login, logout, user data and friends by sending queries through the network's SDK and
 * reading the JSON answers. Whether the player is logged in is asked of the SDK each time, while
 * friends and requests are kept in shared lists. Failed answers become empty results, with a line
 * in the log for real errors.
 */
#include "modules/social/VNSocial.h"

#include "engine/net/Http.h"
#include "framework/logging/VNDebug.h"
#include "framework/text/JsonLookup.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/Utils.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/login/IVNLogin.h"
#include "modules/social/SocialCalls.h"

namespace VNCore {
using namespace SocialCalls;

VNSocial::VNSocial(std::shared_ptr<ISocialAnalytics> analytics)
    : socialAnalytics(Extensions::ThrowIfNull(std::move(analytics), "socialAnalytics"))
{
}

void VNSocial::Shutdown()
{
    // Callers may hold the same lists, so these are emptied in place first; dropping the pointers
    // alone would leave the old data with those callers.
    if (CachedFriends)
        CachedFriends->clear();
    if (cachedRequests)
        cachedRequests->clear();
    ClearCache();
}

Task<bool> VNSocial::IsAvailable() const
{
    // The connection is not tested at all when the player is logged out.
    co_return IsLoggedIn() && co_await Utils::CheckInternetConnection();
}

bool VNSocial::IsLoggedIn() const
{
    return Network().IsLoggedIn();
}

Task<SocialLoginResult> VNSocial::Login()
{
    // No login is attempted before the SDK is ready; success then only tells whether the player is
    // logged in already.
    if (!Network().IsInitialized())
        co_return {.success = IsLoggedIn(), .message = "Facebook not Initialized"};

    const Platform::SocialLoginAnswer answer = co_await Network().LogInWithReadPermissions({});
    if (!answer.error.empty()) {
        VNDebug::LogError("Failed to login with Facebook: " + answer.error, LogSource);
        co_return {.message = answer.error};
    }

    // Success needs both the profile and the token, since the returned user is built from the two.
    const auto user = co_await FetchUserData("me");
    if (!user || !answer.accessToken) {
        VNDebug::LogError(user ? "Facebook logged in without an access token."
                               : "Failed to fetch user data from Facebook.",
                          LogSource);
        co_return {};
    }

    VNDebug::Log("Facebook user Id: " + answer.accessToken->userId, LogSource);
    co_return {.success = true,
               .loggedUser = VNLoginUser{*user, answer.accessToken->userId, answer.accessToken->tokenString}};
}

Task<SocialLogoutResult> VNSocial::Logout()
{
    Network().LogOut();
    // The logout may take effect later, so this waits at least one frame and goes on until the SDK
    // reports it.
    do
        co_await EndOfFrame();
    while (IsLoggedIn());

    // GetFriends may fill the cache again, so ClearCache has to come after it.
    const FriendList friends = co_await GetFriends();
    const auto login = VNApp::Login();
    socialAnalytics->LogFacebookLogin(FacebookLoginAction::LogOut, login ? login->LoggedUser() : std::nullopt, friends);
    ClearCache();
    co_return {true, "Logged out successfully"};
}

Task<AppConnectionStatus> VNSocial::FetchAppConnectionStatus()
{
    if (!IsLoggedIn()) {
        co_await NextFrame();
        co_return {};
    }

    // An error without a body is the network's silence, which says nothing about the account.
    const Platform::SocialAnswer answer = co_await Network().Api("/me?fields=id");
    // No error gives connected; an error with a body gives not connected; an error without a body
    // gives connected, with the error as message.
    co_return {answer.error.empty() || answer.rawResult.empty(), answer.error};
}

Task<std::optional<VNSocialUser>> VNSocial::FetchUserData(std::string userId)
{
    // Only a warning: the query is sent all the same, and the answer decides.
    if (!IsLoggedIn())
        VNDebug::LogWarning("Not logged in Facebook to fetch user data", LogSource);

    const Platform::SocialAnswer answer =
        co_await Network().Api(fmt::format("/{0}?fields=id,name,picture.fields(url)", Http::Escape(userId)));
    // Every user the network knows has an id, so an answer without one is not a user at all.
    if (const auto content = ContentOf(answer); content && !TextAt(*content, "/id").value_or("").empty())
        co_return ParseUser(*content);

    VNDebug::LogError(fmt::format("Error fetching user data: {0}. {1}", answer.error, answer.rawResult), LogSource);
    co_return std::nullopt;
}

Task<FriendList> VNSocial::FetchFriends()
{
    const Platform::SocialAnswer answer = co_await Network().Api("/me?fields=friends.fields(id,name,picture)");
    // Dropped only once the answer is here, so GetFriends can serve the old list meanwhile, yet a
    // failed fetch leaves null rather than outdated friends.
    CachedFriends.reset();

    const auto content = ContentOf(answer);
    if (!content) {
        if (!answer.cancelled)
            VNDebug::LogError("Error fetching friends: " + answer.error, LogSource);
        co_return nullptr;
    }

    // A new list for each fetch, so those handed out earlier do not change under their holders.
    CachedFriends = std::make_shared<std::vector<VNSocialUser>>();
    for (const Json& user : MemberAt(*content, "/friends/data"))
        CachedFriends->push_back(ParseUser(user));
    VNAnalytics::Instance()->SetUserProperty(SocialAnalytics::FB_FRIENDS_IN_APP, std::to_string(CachedFriends->size()));
    co_return CachedFriends;
}

Task<FriendList> VNSocial::GetFriends()
{
    // Tests the pointer and not the size: a player without friends has an empty list, which is
    // cached too.
    if (CachedFriends)
        return Promise<FriendList>::Resolved(CachedFriends);
    return FetchFriends();
}

VNSocialUser VNSocial::ParseUser(const Json& json)
{
    return {TextAt(json, "/id"), TextAt(json, "/picture/data/url"), TextAt(json, "/name")};
}

void VNSocial::ClearCache()
{
    // Gives up only this module's hold; unlike after Shutdown, lists that callers keep retain
    // their content.
    cachedRequests.reset();
    CachedFriends.reset();
}

std::shared_ptr<VNSocial> VNSocialFactory::Create(std::shared_ptr<ISocialAnalytics> socialAnalytics)
{
    return std::make_shared<VNSocial>(std::move(socialAnalytics));
}

} // namespace VNCore
