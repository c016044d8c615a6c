/*
 * Registers the device's push token with the backend under the current game user, and skips a pair
 * that is already registered or on its way. A new token, a login and a logoff all lead to
 * SendTokenIfNeeded, which marks the pair as being sent and starts Register. A refusal clears the
 * marks, so the next trigger tries again. Only a success updates the last token and user and
 * writes the state to Preferences, from which the next Initialize takes it up.
 */
#include "modules/push/VNPushNotifications.h"

#include "engine/device/Preferences.h"
#include "framework/app/BuildConfig.h"
#include "framework/logging/VNDebug.h"
#include "framework/text/JsonLookup.h"
#include "framework/utilities/Extensions.h"
#include "framework/web/WebRequests.h"

namespace VNCore {
namespace {

constexpr auto LogSource = "VNPushNotifications";
constexpr auto CURRENT_TOKEN = "VNPushNotificationCurrentToken";
constexpr auto TOKEN_BEING_SENT = "VNPushNotificationTokenBeingSent";
constexpr auto LAST_SENT_TOKEN = "VNPushNotificationLastSentToken";
constexpr auto LAST_GAME_USER_ID = "VNPushNotificationLastGameUserId";

void LogRefusal(const HttpResponse& response)
{
    // A body that is not JSON, or a field that is not text, shows as blank instead of failing the
    // log.
    const Json body = ParseJson(response.body).value_or(Json());
    VNDebug::Log(fmt::format("Error in request.\nStatus: {0}\nTitle: {1}\nDetail: {2}", response.status,
                             TextAt(body, "/title").value_or(""), TextAt(body, "/detail").value_or("")),
                 LogSource);
}

} // namespace

namespace PushNotifications {

VNPushNotifications::VNPushNotifications(std::shared_ptr<IPushNotificationsProvider> provider,
                                         std::shared_ptr<IAuthProvider> auth)
    : notificationProvider(Extensions::ThrowIfNull(std::move(provider), "notificationProvider")),
      authProvider(Extensions::ThrowIfNull(std::move(auth), "authProvider"))
{
}

void VNPushNotifications::Initialize()
{
    // Loaded before the provider starts, because a provider may raise its token from within
    // Initialize, as the dummy does, and SendTokenIfNeeded then compares it with these.
    currentToken = Preferences::GetString(CURRENT_TOKEN);
    tokenBeingSent = Preferences::GetString(TOKEN_BEING_SENT);
    lastSentToken = Preferences::GetString(LAST_SENT_TOKEN);
    lastGameUserId = Preferences::GetString(LAST_GAME_USER_ID);

    notificationProvider->TokenReceived.Add(this, &VNPushNotifications::OnTokenReceived);
    notificationProvider->Initialize();

    for (Event<>* userChanged : {&authProvider->LoggedIntoGameAuth, &authProvider->LoggedOffFromGameAuth}) {
        // These outlast Shutdown, and a relaunch comes here again.
        userChanged->Remove(this);
        userChanged->Add(this, &VNPushNotifications::SendTokenIfNeeded);
    }
}

void VNPushNotifications::Shutdown()
{
    notificationProvider->TokenReceived.Remove(this);
}

void VNPushNotifications::OnTokenReceived(const std::string& token)
{
    currentToken = token;
    VNDebug::Log("Received a notification token.", LogSource);
    SendTokenIfNeeded();
}

void VNPushNotifications::SendTokenIfNeeded()
{
    const std::string gameUserId = authProvider->GetGameUserId();
    if (gameUserId.empty())
        return;

    // For the user registered last, the token alone decides; for anyone else it must be sent even
    // if unchanged. With user A and token T on record, a login as B sends T again.
    if (gameUserId == lastGameUserId) {
        VNDebug::Log("Registering notification token.", LogSource);
        if (currentToken == lastSentToken || currentToken == tokenBeingSent)
            return VNDebug::Log("FCM token already registered.", LogSource);
    } else if (gameUserId == userBeingSent && currentToken == tokenBeingSent) {
        // Logins that overlap end in one user, and each of them announces it.
        return VNDebug::Log("FCM token already registered.", LogSource);
    }

    // Marked before Register starts, so that a second trigger in the same frame already finds the
    // pair.
    tokenBeingSent = currentToken;
    userBeingSent = gameUserId;
    VNDebug::Log("Registering FCM token in Push Server.", LogSource);
    Register(gameUserId);
}

// Takes the id by value: the coroutine outlives the caller's local string, and the user may change
// while it waits.
Task<> VNPushNotifications::Register(std::string gameUserId)
{
    co_await NextFrame();
    const VNAuthResult auth = co_await authProvider->GetGameIdToken(Providers::Firebase);
    if (!auth.Success) {
        EndSending();
        co_return VNDebug::LogError("Error to get auth user token: " + auth.Message, LogSource);
    }

    // Another token may arrive while this one travels.
    const std::string sentToken = currentToken;
    HttpHeaders headers = WebRequests::BaseHeader();
    headers.emplace_back("X-Vendrel-Game-User-Id-Token", auth.Token);
    const HttpResponse response = co_await WebRequests::PostRequestVNServer(
        "/push/v2/user/me/register-token", ToText({{"firebase_token", sentToken}}), headers, {},
        BuildConfig::Get().isServerDevEnvironment);
    EndSending();
    if (WebRequests::HasError(response))
        co_return LogRefusal(response);

    VNDebug::Log("Register token successful.");
    lastGameUserId = gameUserId;
    lastSentToken = sentToken;
    Save();
}

void VNPushNotifications::EndSending()
{
    // The user is cleared too: an empty user never matches a logged-in one, whereas a token can
    // itself be empty, so the token alone could not tell idle from sending.
    tokenBeingSent.clear();
    userBeingSent.clear();
}

void VNPushNotifications::Save() const
{
    Preferences::SetString(CURRENT_TOKEN, currentToken);
    Preferences::SetString(TOKEN_BEING_SENT, tokenBeingSent);
    Preferences::SetString(LAST_SENT_TOKEN, lastSentToken);
    Preferences::SetString(LAST_GAME_USER_ID, lastGameUserId);
}

} // namespace PushNotifications

std::shared_ptr<VNPushNotifications> VNPushNotificationsFactory::Create(std::shared_ptr<IAuthProvider> authProvider)
{
    return std::make_shared<VNPushNotifications>(std::make_shared<VNPushNotificationsDummy>(), std::move(authProvider));
}

} // namespace VNCore
