#include "platform/social/LocalSocial.h"

#include "platform/StandInSupport.h"
#include "platform/social/SocialLoginDialog.h"

namespace Platform {

constexpr std::string_view LoginFile = "social-login";

static AccessToken TokenOf(const Json& json)
{
    return {json.at("accessToken"), json.at("userId")};
}

static std::vector<SocialAccount> AccountsOf(const Json& json)
{
    std::vector<SocialAccount> accounts;
    for (const Json& user : json.at("data"))
        accounts.push_back({user.at("id"), user.at("name"), user.at("picture").at("data").at("url")});
    return accounts;
}

LocalSocial::LocalSocial()
{
    if (const Json stored = StandIn::Recall(LoginFile); !stored.empty())
        RunLogged([&] { accessToken = TokenOf(stored); });
}

Task<> LocalSocial::Init()
{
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
    if (!login.IsRunning())
        login = LogIn();
    return login;
}

Task<SocialLoginAnswer> LocalSocial::LogIn()
{
    SocialLoginAnswer answer;
    try {
        const auto accounts = AccountsOf(StandIn::ObjectOf(co_await StandIn::Call("GET", "social", "/accounts")));
        const auto accountId = co_await SocialLoginDialog::Ask(accounts);
        answer.cancelled = !accountId;
        if (answer.cancelled)
            co_return answer;

        const Json granted =
            StandIn::ObjectOf(co_await StandIn::Call("POST", "social", "/login", {{"accountId", *accountId}}));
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
    for (const auto& [name, value] : form)
        query += fmt::format("{}{}={}", query.find('?') == query.npos ? '?' : '&', name, Http::Escape(value));

    HttpHeaders headers;
    if (accessToken)
        headers.emplace_back("Authorization", "Bearer " + accessToken->tokenString);

    constexpr std::array Verbs{"GET", "POST", "DELETE"};
    const HttpResponse response =
        co_await StandIn::Call(Verbs[std::size_t(method)], "social", "/graph" + query, {}, headers);
    co_return {.error = response.error, .rawResult = response.IsNetworkError() ? "" : response.body};
}

} // namespace Platform
