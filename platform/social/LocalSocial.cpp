/*
 * Plays the social network by sending calls to the "social" service and letting the player decide
 * in a SocialDialog. A login lists the accounts, asks for one, trades its id for a token and
 * stores that, so that the constructor finds it in the next run. Graph calls and app requests then
 * carry the token as a header. Login and app requests report a failure in the answer's error text
 * instead of throwing, so callers have to look there.
 */
#include "platform/social/LocalSocial.h"

#include "platform/StandInSupport.h"
#include "platform/social/SocialDialog.h"

namespace Platform {

constexpr std::string_view LoginFile = "social-login";

// Reads both a fresh grant and the stored login, which therefore must have the same shape; a
// missing member throws.
static AccessToken TokenOf(const Json& json)
{
    return {json.at("accessToken"), json.at("userId")};
}

// One user without an id, a name or a nested picture address fails the whole list.
static std::vector<SocialAccount> AccountsOf(const Json& json)
{
    std::vector<SocialAccount> accounts;
    for (const Json& user : json.at("data"))
        accounts.push_back({user.at("id"), user.at("name"), user.at("picture").at("data").at("url")});
    return accounts;
}

/// In the order of the ids, and each once.
static std::vector<SocialAccount> AccountsWithIds(const std::vector<SocialAccount>& friends,
                                                  const std::vector<std::string>& ids)
{
    std::vector<SocialAccount> accounts;
    for (const std::string& id : ids) {
        const auto found = std::ranges::find(friends, id, &SocialAccount::id);
        // One unknown id fails the whole request, so nobody gets a part of it.
        if (found == friends.end())
            throw std::runtime_error("A recipient is not a friend of the player");
        if (std::ranges::count(accounts, id, &SocialAccount::id) == 0)
            accounts.push_back(*found);
    }
    return accounts;
}

LocalSocial::LocalSocial()
{
    // The token is complete before it is assigned, so a stored login that lacks a member leaves
    // the player logged out.
    if (const Json stored = StandIn::Recall(LoginFile); !stored.empty())
        RunLogged([&] { accessToken = TokenOf(stored); });
}

Task<> LocalSocial::Init()
{
    // The task is kept, since IsInitialized reads its outcome and later calls share it.
    if (!initialization)
        initialization = Initialize();
    return initialization;
}

Task<> LocalSocial::Initialize()
{
    co_await NextFrame();
}

Task<SocialLoginAnswer> LocalSocial::LogInWithReadPermissions(std::vector<std::string>)
{
    // Calls that overlap share one dialog and its answer, while a call after the end asks anew.
    // The permissions play no part.
    if (!login.IsRunning())
        login = LogIn();
    return login;
}

Task<SocialLoginAnswer> LocalSocial::LogIn()
{
    SocialLoginAnswer answer;
    try {
        const auto accounts = AccountsOf(StandIn::ObjectOf(co_await StandIn::Call("GET", "social", "/accounts")));
        const auto chosen = co_await SocialDialog::AskForLogin(accounts);
        answer.cancelled = !chosen;
        if (answer.cancelled)
            co_return answer;

        // The list has an element here: with Choice::One the dialog chooses the first account at
        // once, and a click can replace it but not clear it.
        const Json granted =
            StandIn::ObjectOf(co_await StandIn::Call("POST", "social", "/login", {{"accountId", chosen->front()}}));
        // Read before the grant is stored, so that one without a token is not kept. The member
        // changes last, so a failure up to there leaves an earlier login in place.
        const AccessToken token = TokenOf(granted);
        StandIn::Remember(LoginFile, granted);
        answer.accessToken = accessToken = token;
    } catch (const std::exception& error) {
        answer.error = error.what();
    }
    co_return answer;
}

void LocalSocial::LogOut()
{
    accessToken.reset();
    StandIn::Forget(LoginFile);
}

Task<SocialAnswer> LocalSocial::Api(std::string query, GraphMethod method, Form form)
{
    // The first pair opens the query unless it has a "?" already: "me" with fields=id and limit=5
    // becomes "me?fields=id&limit=5".
    for (const auto& [name, value] : form)
        query += fmt::format("{}{}={}", query.find('?') == query.npos ? '?' : '&', name, Http::Escape(value));

    // A query of the graph itself ("?ids=") has no node, and so no segment for it.
    if (!query.starts_with('/') && !query.starts_with('?'))
        query.insert(0, "/");

    // Indexed by the number of the GraphMethod, so the order here must match that of the enum.
    constexpr std::array Verbs{"GET", "POST", "DELETE"};
    const HttpResponse response =
        co_await StandIn::Call(Verbs[std::size_t(method)], "social", "/graph" + query, {}, Credentials());
    co_return {.error = response.error, .rawResult = response.IsNetworkError() ? "" : response.body};
}

Task<AppRequestAnswer> LocalSocial::SendAppRequest(AppRequest request)
{
    AppRequestAnswer answer;
    try {
        const Json me =
            StandIn::ObjectOf(co_await StandIn::Call("GET", "social", "/graph/me?fields=friends", {}, Credentials()));
        auto friends = AccountsOf(me.at("friends"));
        if (request.to)
            friends = AccountsWithIds(friends, *request.to);

        // Recipients named by the caller are all chosen from the start and cannot be taken out;
        // without them the player picks from all friends.
        const auto choice = request.to ? SocialDialog::Choice::All : SocialDialog::Choice::Several;
        const auto chosen = co_await SocialDialog::AskForRecipients(friends, choice, request.title, request.message);
        answer.cancelled = !chosen;
        if (answer.cancelled)
            co_return answer;

        const Json body{{"action_type", request.actionType}, {"object_id", request.objectId}, {"title", request.title},
                        {"message", request.message},        {"data", request.data},          {"to", *chosen}};
        const HttpResponse response = co_await StandIn::Call("POST", "social", "/apprequests", body, Credentials());
        StandIn::ObjectOf(response).at("to").get_to(answer.to);
        answer.rawResult = response.body;
    } catch (const std::exception& error) {
        answer.error = error.what();
    }
    co_return answer;
}

HttpHeaders LocalSocial::Credentials() const
{
    // Without a login the call still goes out, just with no such header.
    return accessToken ? HttpHeaders{{"Authorization", "Bearer " + accessToken->tokenString}} : HttpHeaders();
}

} // namespace Platform
