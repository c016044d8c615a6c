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
/// A token is renewed this long before it expires, so that it is still good when it arrives.
constexpr std::chrono::minutes RenewalMargin{5};
/// A renewal that fails for a reason that may pass is tried this often in all, the waits between doubling from the
/// first, before whoever asked for the token hears of the failure.
constexpr int RenewalAttempts = 3;
constexpr double FirstRenewalRetrySeconds = 1;
/// Far longer than any token that the service issues, and short enough for a header that every server takes.
constexpr std::size_t LongestToken = 8 << 10;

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
        const int lifetime = JsonFields::Integer(json, "expiresIn");
        if (lifetime < 0)
            throw std::runtime_error("The identity service gave a token that has expired before it was issued");
        return {.user = {json.at("userId"), json.at("anonymous")},
                .refreshToken = TokenOf(json.at("refreshToken")),
                .idToken = TokenOf(json.value("idToken", "")),
                .issued = asked,
                .lifetime = std::chrono::seconds(lifetime)};
    }

    /// Tokens travel in headers and are kept in a file. One that could not travel, or that no server would take,
    /// would fail every request that it went with for as long as it lived, so it is refused when it arrives.
    static std::string TokenOf(std::string token)
    {
        const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
        if (token.size() > LongestToken || std::ranges::any_of(token, isControl))
            throw std::runtime_error("The identity service gave a token that cannot be sent");
        return token;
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
        const auto isCurrent = [this, &refreshToken] { return session && session->refreshToken == refreshToken; };
        DateTime asked;
        HttpResponse response;
        double retryDelay = FirstRenewalRetrySeconds;
        for (int attempt = 1;; ++attempt) {
            asked = Time::UtcNow();
            response = co_await Post("refresh", {{"refreshToken", refreshToken}});
            if (!isCurrent())
                co_return;
            if (attempt == RenewalAttempts || !MayPass(response))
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
