/*
 * Signs users in and links social accounts to game users. There are two kinds of user, one for the
 * game and one for the cross-app login, and a token's purpose names the app and the use, such as
 * "game/id". A social login runs through a chain: the social token gives a cross-app custom token,
 * that gives a cross-app session, its id token gives a game custom token, and that gives a game
 * session. The links collection remembers which users belong to an account, so later logins reach
 * the same ones.
 */
#include "server/services/Identity.h"

#include "server/services/Services.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

// These names appear in the routes and also begin the token purposes, so changing one alters both.
const std::string GameApp = "game";
const std::string CrossApp = "authServer";
constexpr auto GameTokenHeader = "X-Vendrel-Game-User-Id-Token";
constexpr auto CrossAppTokenHeader = "X-Vendrel-Cross-App-User-Id-Token";
constexpr std::chrono::seconds CustomTokenLifetime = 1h;

/// Users of both apps: {"account": the social account's id, or empty for an anonymous user}.
constexpr auto Users = "users";
/// By social account: {"crossAppId", and "gameId" once a game user is linked}.
constexpr auto Links = "links";

// Only a game user gets a player; a cross-app user is just an entry with its account.
std::string CreateUser(Backend& backend, const std::string& app, const std::string& account)
{
    std::string id = UnguessableId();
    backend.store.Put(Users, id, {{"account", account}});
    if (app == GameApp)
        backend.SavePlayer(Player::New(id, backend.content));
    return id;
}

// An unknown user makes value() throw instead of passing for an anonymous one, whose account is
// empty.
std::string AccountOf(const Backend& backend, const std::string& userId)
{
    return backend.store.Find(Users, userId).value().at("account");
}

const std::string& AppOf(const Request& request)
{
    const std::string& app = request.Parameter("app");
    Require(app == GameApp || app == CrossApp, Status::NotFound, "There is no such app");
    return app;
}

Json Session(Backend& backend, const std::string& app, const std::string& userId, const std::string& refreshToken)
{
    // Read once, so the token's lifetime and the reported expiry agree.
    const std::chrono::seconds lifetime = backend.switches.idTokenLifetime;
    return {{"userId", userId},
            {"anonymous", AccountOf(backend, userId).empty()},
            {"idToken", backend.IssueToken(app + "/id", userId, lifetime)},
            {"expiresIn", lifetime.count()},
            {"refreshToken", refreshToken}};
}

// Issues a new refresh token as well, unlike Refresh, which calls Session directly and hands the
// caller's own token back.
Json NewSession(Backend& backend, const std::string& app, const std::string& userId)
{
    return Session(backend, app, userId, backend.IssueToken(app + "/refresh", userId));
}

Response SignInAnonymously(Backend& backend, const Request& request)
{
    const std::string& app = AppOf(request);
    return NewSession(backend, app, CreateUser(backend, app, ""));
}

Response SignInWithCustomToken(Backend& backend, const Request& request)
{
    const std::string& app = AppOf(request);
    return NewSession(backend, app, backend.CheckToken(app + "/custom", TextMember(request.JsonBody(), "token")));
}

Response Refresh(Backend& backend, const Request& request)
{
    const std::string& app = AppOf(request);
    const std::string token = TextMember(request.JsonBody(), "refreshToken");
    return Session(backend, app, backend.CheckToken(app + "/refresh", token), token);
}

// The answer is an empty object both for an unknown account and for one that has logged in but has
// no game user yet.
Response LookUpAccount(Backend& backend, const Request& request)
{
    const std::string account = request.Query("fb_ids");
    Json found = Json::object();
    if (const auto link = backend.store.Find(Links, account); link && link->contains("gameId"))
        found[account] = {{"gameId", link->at("gameId")}};
    return found;
}

Response LogInWithSocialToken(Backend& backend, const Request& request)
{
    const std::string account = backend.CheckToken(SocialAccess, TextMember(request.JsonBody(), "token"));
    // The first login makes the cross-app user and its link. Later ones find the link and get a
    // token for the same user.
    if (!backend.store.Find(Links, account))
        backend.store.Put(Links, account, {{"crossAppId", CreateUser(backend, CrossApp, account)}});
    const std::string userId = backend.store.Find(Links, account)->at("crossAppId");
    return Json{{"token", backend.IssueToken(CrossApp + "/custom", userId, CustomTokenLifetime)}};
}

/// The caller's guest keeps its progress and becomes the account's user; without a guest the account starts anew.
std::string AdoptOrCreateGameUser(Backend& backend, const Request& request, const std::string& account)
{
    if (!request.Header(GameTokenHeader).empty()) {
        std::string userId = GameUserOf(backend, request);
        // A game user that already has an account is not moved to another one; a new user is made
        // instead.
        if (AccountOf(backend, userId).empty()) {
            backend.store.Put(Users, userId, {{"account", account}});
            return userId;
        }
    }
    return CreateUser(backend, GameApp, account);
}

// Needs a cross-app id token that belongs to the user in the path and whose user has a social
// account.
Response LogIntoGame(Backend& backend, const Request& request)
{
    const std::string crossAppId = backend.CheckToken(CrossApp + "/id", request.Header(CrossAppTokenHeader));
    Require(crossAppId == request.Parameter("user"), Status::Forbidden, "The token is another user's");
    const std::string account = AccountOf(backend, crossAppId);
    Require(!account.empty(), Status::Forbidden, "The user has no social account");

    // The link exists by now, because LogInWithSocialToken stores one when it makes a cross-app
    // user with an account.
    Json link = backend.store.Find(Links, account).value();
    // Once linked, the account keeps its game user: a guest token sent with a later login is not
    // looked at, and that guest stays separate.
    if (!link.contains("gameId")) {
        // Refuses before anything is created, so the account stays without a game user.
        Require(request.Header("If-Match").empty(), Status::PreconditionFailed, "The account has no game user yet");
        link["gameId"] = AdoptOrCreateGameUser(backend, request, account);
        backend.store.Put(Links, account, link);
    }
    // The caller still has to trade the custom token for a session through SignInWithCustomToken.
    const std::string gameId = link.at("gameId");
    return Json{{"save", ""},
                {"token", backend.IssueToken(GameApp + "/custom", gameId, CustomTokenLifetime)},
                {"game_user_id", gameId}};
}

Response RegisterPushToken(Backend& backend, const Request& request)
{
    Player player = backend.LoadPlayer(GameUserOf(backend, request));
    player.pushToken = TextMember(request.JsonBody(), "firebase_token");
    backend.SavePlayer(player);
    return {};
}

} // namespace

std::string CreateGuest(Backend& backend)
{
    return CreateUser(backend, GameApp, "");
}

std::string IssueGameToken(Backend& backend, const std::string& userId)
{
    return backend.IssueToken(GameApp + "/id", userId);
}

std::string GameUserOf(const Backend& backend, const std::string& idToken)
{
    // Asks for the id purpose, so a refresh or custom token does not stand in for an id token.
    return backend.CheckToken(GameApp + "/id", idToken);
}

std::string GameUserOf(const Backend& backend, const Request& request)
{
    return GameUserOf(backend, request.Header(GameTokenHeader));
}

// The routes with {app} serve both kinds of user, and AppOf turns down any other name.
void AddIdentityRoutes(Router& router, Backend& backend)
{
    AddRoute(router, backend, "POST", "/identity/v1/{app}/anonymous", SignInAnonymously);
    AddRoute(router, backend, "POST", "/identity/v1/{app}/custom-token", SignInWithCustomToken);
    AddRoute(router, backend, "POST", "/identity/v1/{app}/refresh", Refresh);
    AddRoute(router, backend, "GET", "/auth/v3/users", LookUpAccount);
    AddRoute(router, backend, "POST", "/auth/v3/users/actions/facebook/login", LogInWithSocialToken);
    AddRoute(router, backend, "POST", "/auth/v3/users/{user}/actions/game-login", LogIntoGame);
    AddRoute(router, backend, "POST", "/push/v2/user/me/register-token", RegisterPushToken);
}

} // namespace Server
