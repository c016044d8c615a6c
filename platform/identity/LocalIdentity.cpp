#include "platform/identity/LocalIdentity.h"

#include "engine/core/JsonFields.h"
#include "engine/flow/Waits.h"
#include "platform/StandInSupport.h"

namespace Platform {
namespace {

constexpr int Unauthorized = 401;
/// What the service answers for a refresh token that it does not know. Other failures, a bare 401 of something on
/// the way among them, say nothing about the user.
constexpr auto RefusedToken = "errors/40100";
/// A token is renewed this long before it expires, so that it is still good when it arrives: a quarter of its life,
/// and five minutes at most. An hour's token is used for 55 minutes, one of five minutes for 3:45 and one of a minute
/// for 45 s, so that however long the service lets a token live, a few requests share it and none is sent with a
/// token that is about to end.
std::chrono::milliseconds RenewalMargin(std::chrono::seconds lifetime)
{
    return std::min<std::chrono::milliseconds>(std::chrono::milliseconds(lifetime) / 4, std::chrono::minutes(5));
}
/// A renewal that fails for a reason that may pass is tried this often in all, the waits between doubling from the
/// first, before whoever asked for the token hears of the failure.
constexpr int RenewalAttempts = 3;
constexpr double FirstRenewalRetrySeconds = 1;
/// Real seconds that a renewal may take, all its tries and the waits between them together, since whoever asked for
/// the token waits for it, and those that one try may take. A try gets what is left up to its own bound, so that a
/// service silent for once leaves time for another, and none begins that would have to wait past the end. A service
/// that never answers then holds the player for 11 s: two tries of five seconds and the wait between them.
constexpr double LongestRenewalSeconds = 12;
constexpr double LongestRenewalTrySeconds = 5;
/// A longer lifetime counts as this long. A token that truly lasts longer is then renewed sooner than it must be, at
/// the cost of one request a day, while a damaged lifetime of years would keep a token long after the service has
/// dropped it, and fail every request that carried it.
constexpr std::chrono::seconds LongestLifetime = std::chrono::days(1);
/// Far longer than any token that the service issues, and short enough for a header that every server takes.
constexpr std::size_t LongestToken = 8 << 10;

class LocalIdentityApp : public IdentityApp, public Owner {
public:
    explicit LocalIdentityApp(std::string appName) : name(std::move(appName))
    {
        const Json stored = StandIn::Recall(FileName());
        try {
            // The stored user has no id token, which the first request for one renews.
            if (!stored.empty())
                session = Session{.user = UserOf(stored), .refreshToken = TokenOf(Required(stored, "refreshToken"))};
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
            return !idToken.empty() && issued <= now && now < issued + lifetime - RenewalMargin(lifetime);
        }
    };

    /// A member that the answer or the stored user must hold. Neither is ever shown, since both hold tokens.
    static const Json& Required(const Json& json, std::string_view key)
    {
        const Json& member = JsonFields::Member(json, key);
        if (member.is_null())
            throw std::runtime_error(fmt::format("The identity service's answer has no \"{}\"", key));
        return member;
    }

    static IdentityUser UserOf(const Json& json)
    {
        IdentityUser user{.id = JsonFields::Text(Required(json, "userId"))};
        if (user.id.empty())
            throw std::runtime_error("The identity service's answer has no \"userId\"");
        const Json& anonymous = Required(json, "anonymous");
        if (!anonymous.is_boolean())
            throw std::runtime_error("The identity service's answer has no \"anonymous\" that is true or false");
        user.isAnonymous = anonymous.get<bool>();
        return user;
    }

    /// A token's life is counted from when its request left: the answer may come much later, as to a game that slept
    /// while it was on its way, and the service counts from when it issued the token.
    static Session SessionOf(const Json& json, DateTime asked)
    {
        const int lifetime = JsonFields::Integer(Required(json, "expiresIn"));
        // A token that is over when it arrives would be renewed for every request that it was meant for.
        if (lifetime <= 0)
            throw std::runtime_error("The identity service gave a token that has expired before it was issued");
        return {.user = UserOf(json),
                .refreshToken = TokenOf(Required(json, "refreshToken")),
                .idToken = TokenOf(Required(json, "idToken")),
                .issued = asked,
                .lifetime = std::min<std::chrono::seconds>(std::chrono::seconds(lifetime), LongestLifetime)};
    }

    /// Tokens travel in headers and are kept in a file. One that could not travel, or that no server would take,
    /// would fail every request that it went with for as long as it lived, so it is refused when it arrives.
    static std::string TokenOf(const Json& json)
    {
        const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
        const std::string* token = json.get_ptr<const std::string*>();
        if (!token || token->empty() || token->size() > LongestToken || std::ranges::any_of(*token, isControl))
            throw std::runtime_error("The identity service gave a token that cannot be sent");
        return *token;
    }

    /// No answer, or a service that is busy or failing for now.
    static bool MayPass(const HttpResponse& response)
    {
        constexpr int RequestTimeout = 408;
        constexpr int TooManyRequests = 429;
        constexpr int FirstServerError = 500;
        if (response.isRefused || response.isTooLarge)
            return false;
        return response.IsNetworkError() || response.status == RequestTimeout || response.status == TooManyRequests ||
               response.status >= FirstServerError;
    }

    static bool IsRefusalOfTheToken(const HttpResponse& response)
    {
        const auto answer = ParseJson(response.body);
        return response.status == Unauthorized && answer && answer->is_object() &&
               answer->value("type", Json()) == RefusedToken;
    }

    std::string FileName() const { return "identity-" + name; }

    HttpCall Post(std::string_view action, const Json& body, double timeout = StandIn::CallTimeoutSeconds) const
    {
        return StandIn::Call("POST", "identity", fmt::format("/{}/{}", name, action), body, {}, timeout);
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
        const auto isCurrent = [this, &refreshToken] { return session && session->refreshToken == refreshToken; };
        const double deadline = Time::Unscaled() + LongestRenewalSeconds;
        DateTime asked;
        HttpResponse response;
        double retryDelay = FirstRenewalRetrySeconds;
        for (int attempt = 1;; ++attempt) {
            asked = Time::UtcNow();
            const double timeout = std::min(LongestRenewalTrySeconds, deadline - Time::Unscaled());
            response = co_await Post("refresh", {{"refreshToken", refreshToken}}, timeout);
            if (!isCurrent())
                co_return;
            if (attempt == RenewalAttempts || !MayPass(response) || Time::Unscaled() + retryDelay >= deadline)
                break;
            Log::Info("Renewing the identity token of {} failed ({} {}); it is tried again in {} s", name,
                      response.status, response.error, retryDelay);
            co_await RealSeconds(retryDelay);
            retryDelay *= 2;
            if (!isCurrent())
                co_return;
        }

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
