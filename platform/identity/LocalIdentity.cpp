#include "platform/identity/LocalIdentity.h"

#include "platform/StandInSupport.h"

namespace Platform {
namespace {

constexpr int Unauthorized = 401;
/// What the service answers for a refresh token that it does not know. Other failures, a bare 401 of something on
/// the way among them, say nothing about the user.
constexpr auto RefusedToken = "errors/40100";
/// A token is renewed this long before it expires, so that it is still good when it arrives.
constexpr std::chrono::minutes RenewalMargin{5};

class LocalIdentityApp : public IdentityApp, public Owner {
public:
    explicit LocalIdentityApp(std::string appName) : name(std::move(appName))
    {
        const Json stored = StandIn::Recall(FileName());
        try {
            if (!stored.empty())
                session = SessionOf(stored, Time::UtcNow());
        } catch (const std::exception&) {
            StandIn::Discard(FileName(), "it does not hold a user");
        }
    }

    std::optional<IdentityUser> CurrentUser() const override
    {
        return session ? std::optional(session->user) : std::nullopt;
    }

    Task<> SignInAnonymously() override
    {
        // Callers that overlap get the same guest.
        if (!anonymousSignIn.IsRunning())
            anonymousSignIn = SignIn("anonymous", Json::object());
        return anonymousSignIn;
    }

    Task<> SignInWithCustomToken(std::string token) override { return SignIn("custom-token", {{"token", token}}); }

    void SignOut() override
    {
        session.reset();
        StandIn::Forget(FileName());
    }

    Task<std::string> IdToken() override
    {
        if (session && !session->HasFreshToken()) {
            if (!renewal.IsRunning())
                renewal = Renew(session->refreshToken);
            co_await Task<>(renewal);
        }
        if (!session || session->idToken.empty())
            throw std::runtime_error("The user is no longer signed in");
        co_return session->idToken;
    }

private:
    struct Session {
        IdentityUser user;
        std::string refreshToken;
        std::string idToken;
        DateTime issued;
        std::chrono::seconds lifetime{0};

        bool HasFreshToken() const
        {
            const DateTime now = Time::UtcNow();
            return issued <= now && now < issued + lifetime - RenewalMargin;
        }
    };

    /// A token's life is counted from when its request left: the answer may come much later, as to a game that slept
    /// while it was on its way, and the service counts from when it issued the token.
    static Session SessionOf(const Json& json, DateTime asked)
    {
        return {.user = {json.at("userId"), json.at("anonymous")},
                .refreshToken = json.at("refreshToken"),
                .idToken = json.value("idToken", ""),
                .issued = asked,
                .lifetime = std::chrono::seconds(json.value("expiresIn", 0))};
    }

    static bool IsRefusalOfTheToken(const HttpResponse& response)
    {
        const auto answer = ParseJson(response.body);
        return response.status == Unauthorized && answer && answer->is_object() &&
               answer->value("type", Json()) == RefusedToken;
    }

    std::string FileName() const { return "identity-" + name; }

    HttpCall Post(std::string_view action, const Json& body) const
    {
        return StandIn::Call("POST", "identity", fmt::format("/{}/{}", name, action), body);
    }

    Task<> SignIn(std::string action, Json body)
    {
        const DateTime asked = Time::UtcNow();
        const Session next = SessionOf(StandIn::ObjectOf(co_await Post(action, body)), asked);
        // A user who cannot be stored would be lost at the next start, so that fails the sign-in.
        StandIn::Remember(
            FileName(),
            {{"userId", next.user.id}, {"anonymous", next.user.isAnonymous}, {"refreshToken", next.refreshToken}});
        session = next;
    }

    Task<> Renew(std::string refreshToken)
    {
        const DateTime asked = Time::UtcNow();
        const HttpResponse response = co_await Post("refresh", {{"refreshToken", refreshToken}});
        if (!session || session->refreshToken != refreshToken)
            co_return;

        if (IsRefusalOfTheToken(response)) {
            // The service does not know this user. It may just be another server, so the credentials are set aside.
            Log::Warning("The identity service does not know the user {} of {}, who is signed out", session->user.id,
                         name);
            StandIn::Remember(fmt::format("{}-rejected-{}", FileName(), Http::Escape(session->user.id)),
                              StandIn::Recall(FileName()));
            SignOut();
        } else if (!response.IsSuccess()) {
            Log::Warning("The identity token of {} could not be renewed ({} {}); the next request for it tries again",
                         name, response.status, response.error);
        }
        Session renewed = SessionOf(StandIn::ObjectOf(response), asked);
        // A guest stays one here until a sign-in says otherwise, even if the backend has linked it meanwhile.
        renewed.user = session->user;
        session = renewed;
    }

    std::string name;
    std::optional<Session> session;
    Task<> anonymousSignIn;
    Task<> renewal;
};

} // namespace

std::shared_ptr<IdentityApp> LocalIdentity::DefaultApp()
{
    if (!defaultApp)
        defaultApp = CreateApp("game", {});
    return defaultApp;
}

std::shared_ptr<IdentityApp> LocalIdentity::CreateApp(const std::string& name, const IdentityAppOptions&)
{
    if (!names.insert(name).second)
        throw std::logic_error(fmt::format("The identity app \"{}\" already exists", name));
    return std::make_shared<LocalIdentityApp>(name);
}

} // namespace Platform
