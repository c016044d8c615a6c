/*
 * Signs the player in to two identity projects, the game's own and one shared between apps, with
 * the backend exchanging tokens between them. A social login turns the Facebook token into a
 * cross-app user and its id token, then presents that token, along with the device's game user
 * where the two may be linked, to get a custom token for the game project. Both public logins pass
 * through Announce, which settles the caller's task and raises the login event. Initialize has to
 * come before a social login, because both projects are null until then.
 */
#include "modules/identity/VNAuth.h"

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "framework/app/BuildConfig.h"
#include "framework/logging/VNDebug.h"
#include "framework/text/JsonLookup.h"
#include "framework/utilities/VNException.h"
#include "framework/web/WebRequests.h"
#include "platform/identity/IdentitySdk.h"

namespace VNCore {

using namespace VNAuthConsts;

namespace {

constexpr auto LogSource = "VNAuth";
constexpr auto SERVER_APP_NAME = "authServer";
constexpr auto SIGN_IN_IN_ANONYMOUSLY_IS_FAULTED = "Anonymous sign in ecountered an error.\n{0}";
constexpr auto USER_AREADY_LOGGED_IN = "User is Already logged in.";
constexpr auto NO_USER_IS_LOGGED_IN = "There is no user logged here.";

// Being noreturn, it can end a branch of a coroutine with no co_return after it. The format string
// is checked against its arguments at compile time.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw VNException(fmt::format(format, std::forward<Args>(args)...), VNStatusCode::ERROR_OPERATION);
}

Platform::IdentityAppOptions GetVNServerOptions(bool isDev)
{
    // An Android development build reads authServer.development.android.appId and the matching
    // .apiKey. Any platform that is not Android takes the ios settings.
    const std::string options = fmt::format("authServer.{}.{}", isDev ? "development" : "production",
                                            Device::ReportedPlatform() == DevicePlatform::Android ? "android" : "ios");
    return {Settings::Get(options + ".appId", std::string()), Settings::Get(options + ".apiKey", std::string())};
}

// A null project counts as one without a user, so the getters and the logouts can be called before
// Initialize.
std::optional<Platform::IdentityUser> UserOf(const std::shared_ptr<Platform::IdentityApp>& project)
{
    return project ? project->CurrentUser() : std::nullopt;
}

/// Empty when the answer holds none.
std::string TokenIn(const HttpResponse& response)
{
    // A body that is not JSON and one without a token end the same way, so the caller needs a
    // single check.
    return TextAt(ParseJson(response.body).value_or(Json()), "/token").value_or("");
}

} // namespace

std::string VNAuthResult::ToString() const
{
    return FormatInvariant("[VNAuthResult: Success={0}, Message={1}, UserId={2}]", Success, Message, UserId);
}

void VNAuth::Initialize()
{
    // A relaunch initialises the modules again.
    if (serverProject)
        return;

    auto& sdk = Platform::Sdk<Platform::IdentitySdk>();
    gameProject = sdk.DefaultApp();
    // Kept in a member so that the later backend requests go to the same environment as the
    // settings that the server project is made with.
    useDevAuthServer = BuildConfig::Get().isServerDevEnvironment;
    serverProject = sdk.CreateApp(SERVER_APP_NAME, GetVNServerOptions(useDevAuthServer));
    // Comes last, because a guest sign-in that waits on it uses gameProject as soon as it resumes.
    projectsTaken.Resolve();
}

void VNAuth::LogoutGameUser()
{
    if (UserOf(gameProject))
        gameProject->SignOut();
    else
        VNDebug::LogError("There is no game user logged.", LogSource);
    // Raised even when nobody was signed in, so listeners must cope with a logout that changed
    // nothing.
    LoggedOffFromGameAuth.Raise();
}

// Leaves the game user signed in and, unlike LogoutGameUser, raises no event.
void VNAuth::LogoutCrossUser()
{
    if (UserOf(serverProject))
        serverProject->SignOut();
    else
        VNDebug::LogError("There is no server user logged.", LogSource);
}

Task<> VNAuth::LoginWithInstallation()
{
    return Announce(SignInAsGuest());
}

Task<> VNAuth::LoginWithFacebook(std::string facebookToken, std::string facebookUserId)
{
    return Announce(SignInWithSocialAccount(std::move(facebookToken), std::move(facebookUserId)));
}

bool VNAuth::IsAnonymous() const
{
    const auto user = UserOf(gameProject);
    // False also when nobody is signed in, so it does not by itself mean that the player has a
    // lasting account.
    return user && user->isAnonymous;
}

std::string VNAuth::GetGameUserId() const
{
    const auto user = UserOf(gameProject);
    // No user reads as "" here, while GetServerUserId tells it apart with nullopt.
    return user ? user->id : "";
}

std::optional<std::string> VNAuth::GetServerUserId() const
{
    const auto user = UserOf(serverProject);
    return user ? std::optional(user->id) : std::nullopt;
}

Task<VNAuthResult> VNAuth::GetGameIdToken(Providers providerId)
{
    return GetUserTokenAsync(gameProject, providerId);
}

Task<VNAuthResult> VNAuth::GetCrossAppIdToken(Providers providerId)
{
    return GetUserTokenAsync(serverProject, providerId);
}

Task<> VNAuth::Announce(Task<> signIn)
{
    // Settled by hand, because the caller must hear of the login before the event's listeners do.
    const Promise<> login;
    Settle(std::move(signIn), login);
    return login;
}

Task<> VNAuth::Settle(Task<> signIn, Promise<> login)
{
    try {
        co_await signIn;
    } catch (const std::exception& error) {
        // A failure is logged once here for both kinds of login. current_exception hands the
        // caller the exception with its own type, and the early return keeps the event from being
        // raised.
        VNDebug::LogError(error.what(), LogSource);
        login.Reject(std::current_exception());
        co_return;
    }
    login.Resolve();
    LoggedIntoGameAuth.Raise();
}

Task<> VNAuth::SignInAsGuest()
{
    // Until then the module cannot know whether the installation already has its user.
    co_await projectsTaken;
    // Any existing user is refused, a guest included, so the call never replaces the
    // installation's user. The login then fails with both texts, the second one filling {0} of the
    // first.
    if (UserOf(gameProject))
        Fail(SIGN_IN_IN_ANONYMOUSLY_IS_FAULTED, USER_AREADY_LOGGED_IN);

    co_await gameProject->SignInAnonymously();
    // GetUserTokenAsync logs a failure and reports it in its result instead of throwing, so a
    // token that cannot be had does not undo the guest login.
    co_await GetGameIdToken(Providers::Firebase);
}

Task<> VNAuth::SignInWithSocialAccount(std::string facebookToken, std::string facebookUserId)
{
    // Started first and awaited only when the headers are built, so the lookup runs while the auth
    // server login is under way.
    const Task<LinkedGameUser> lookup = GetCurrentGameUserIdVNServer(facebookUserId);
    const std::string crossAppToken = co_await LoginToAuthServer(facebookToken);

    std::string gameUserToken;
    if (UserOf(gameProject)) {
        const VNAuthResult result = co_await GetGameIdToken(Providers::Facebook);
        // Without this stop an empty token would look, further down, as if the device had no user
        // to offer.
        if (!result.Success)
            Fail("Error in get the game user token. Error: {0}", result.Message);
        gameUserToken = result.Token;
    }

    HttpHeaders headers = WebRequests::BaseHeader();
    headers.emplace_back("X-Vendrel-Cross-App-User-Id-Token", crossAppToken);
    const LinkedGameUser gameUserIdVNServer = co_await lookup;
    // With "g1" on the device, a lookup of nullopt or "g1" sends the device's token. A lookup of
    // "g2" sends neither header, so the device changes over to the account's user. A lookup of ""
    // means the answer is unknown: a guest then sends If-Match: *, which makes the request hold
    // only if a user already exists, and a lasting user sends nothing extra.
    if (!gameUserToken.empty() && (!gameUserIdVNServer || gameUserIdVNServer == GetGameUserId())) {
        // This offers the device's user to the account, which must not already have another.
        headers.emplace_back("X-Vendrel-Game-User-Id-Token", gameUserToken);
    } else if (gameUserIdVNServer == "" && IsAnonymous()) {
        // The account may have no user yet, and a new one would take the guest's place for good.
        headers.emplace_back("If-Match", "*");
    }

    const std::string customToken = co_await LoginToGameServer(headers);
    // SDK errors are thrown again as VNException with the failing step named, so the caller can
    // tell this stage from the backend requests before it.
    try {
        co_await gameProject->SignInWithCustomToken(customToken);
    } catch (const std::exception& error) {
        Fail("Login with Firebase Game Project failed\n Error: {0}", error.what());
    }
}

Task<VNAuth::LinkedGameUser> VNAuth::GetCurrentGameUserIdVNServer(std::string facebookUserId)
{
    // For the id 42 the path is /auth/v3/users?fb_ids=42, and an answer of {"42": {"gameId":
    // "g1"}} yields "g1".
    const HttpResponse response = co_await WebRequests::GetRequestVNServer(
        fmt::format("{0}?fb_ids={1}", AUTH_SERVICE, Http::Escape(facebookUserId)), WebRequests::BaseHeader(), {},
        useDevAuthServer);
    // A failed lookup does not stop the login. It yields "", which SignInWithSocialAccount treats
    // with more care than nullopt.
    if (WebRequests::HasError(response)) {
        VNDebug::LogError("Error in get the game user id trough facebook user id. Error " + response.error, LogSource);
        co_return "";
    }

    const auto accounts = ParseJson(response.body);
    // value() throws on JSON that is not an object, so such an answer is turned into "" first.
    if (!accounts || !accounts->is_object())
        co_return "";
    co_return TextAt(accounts->value(facebookUserId, Json()), "/gameId");
}

Task<std::string> VNAuth::LoginToAuthServer(std::string facebookToken)
{
    const HttpResponse response = co_await WebRequests::PostRequestVNServer(
        fmt::format("{}{}", AUTH_SERVICE, ACTION_LOGIN_FACEBOOK), ToText({{"token", facebookToken}}),
        WebRequests::BaseHeader(), {}, useDevAuthServer);
    if (!response.IsSuccess())
        Fail("Login with Facebook on VN Server failure. Error: {0} Detail: {1}.", response.status, response.error);

    const std::optional<Json> answer = ParseJson(response.body);
    if (!answer)
        Fail("Login with Facebook on VN Server failure. The response body is empty.");

    // An answer without a token is refused by the sign-in, which says why in its own words.
    const std::string customToken = TextAt(*answer, "/token").value_or("");
    try {
        // Leaves the cross-app user signed in. LoginToGameServer depends on that, since it takes
        // this user's id for its path.
        co_await serverProject->SignInWithCustomToken(customToken);
    } catch (const std::exception& error) {
        Fail("Login with server custom token on (VN-Server ou VN-Server-Firebase-Project) failed. Error: {0}",
             error.what());
    }

    const VNAuthResult result = co_await GetCrossAppIdToken(Providers::Facebook);
    if (!result.Success)
        Fail("Get the user token from (VN-Server ou VN-Server-Firebase-Project) failure. Error: {0}", result.Message);
    co_return result.Token;
}

Task<std::string> VNAuth::LoginToGameServer(HttpHeaders headers)
{
    // For the cross-app user "u7" this gives /auth/v3/users/u7/actions/game-login.
    const std::string path =
        fmt::format("{0}/{1}{2}", AUTH_SERVICE, Http::Escape(GetServerUserId().value_or("")), ACTION_LOGIN_GAME);
    // The body is an empty object because the path and the headers carry all that the request has
    // to say.
    const HttpResponse response = co_await WebRequests::PostRequestVNServer(path, "{}", headers, {}, useDevAuthServer);
    if (!response.IsSuccess()) {
        Fail("Login with Firebase Game Project on VN Server failure. Error: {0} Detail: {1}.", response.status,
             response.error);
    }

    const std::string customToken = TokenIn(response);
    if (customToken.empty())
        Fail("Login with Firebase Game Project on VN Server failure.\nThe response body is empty.");
    co_return customToken;
}

// Failure is reported in the result and not thrown, so callers must look at Success. providerId
// does not affect which token is fetched; it is only copied into the result.
Task<VNAuthResult> VNAuth::GetUserTokenAsync(std::shared_ptr<Platform::IdentityApp> project, Providers providerId)
{
    VNAuthResult result{.Message = NO_USER_IS_LOGGED_IN, .ProviderId = providerId};
    if (UserOf(project)) {
        try {
            const std::string token = co_await project->IdToken();
            // The user is read again because it may have signed out during the await. value() then
            // throws, and the catch below turns that into a failed result.
            co_return {.Success = true, .Token = token, .UserId = UserOf(project).value().id, .ProviderId = providerId};
        } catch (const std::exception& error) {
            result.Message = fmt::format("[{0} User Token] Get User token failed. Error: {1}", LogSource, error.what());
        }
    }
    // Reached only without a token, either with the message for no user set at the start or with
    // the one from the catch.
    VNDebug::LogError(result.Message, LogSource);
    co_return result;
}

std::shared_ptr<VNAuth> VNAuthFactory::Create()
{
    return std::make_shared<VNAuth>();
}

} // namespace VNCore
