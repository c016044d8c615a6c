/*
 * Keeps three things in step: the social network's login, the identity module's users and the user
 * id of the cloud save. At the start, half-stored social logins are undone and whole ones get
 * their profile back. Logins and logouts with a supported provider end in Finish, which updates
 * the cloud save before anyone is told. Coming back to the app triggers a check that logs out a
 * player whom the network no longer accepts. Several tasks are started without being awaited, so
 * the state has to be looked at again after a wait.
 */
#include "modules/login/VNLogin.h"

#include "framework/logging/VNDebug.h"
#include "framework/utilities/Extensions.h"
#include "modules/social/SocialActivation.h"
#include "platform/social/SocialSdk.h"

namespace VNCore {

constexpr auto LogSource = "VNLogin";

// None of the four may be null, as the methods use them without a check.
VNLogin::VNLogin(std::shared_ptr<IAuthProvider> auth, std::shared_ptr<ISocialNetwork> social,
                 std::shared_ptr<ICloudSaveServices> cloudSave, std::shared_ptr<ISocialAnalytics> analytics)
    : authProvider(Extensions::ThrowIfNull(std::move(auth), "authProvider")),
      socialNetwork(Extensions::ThrowIfNull(std::move(social), "socialNetwork")),
      cloudSaveServices(Extensions::ThrowIfNull(std::move(cloudSave), "cloudSaveServices")),
      socialAnalytics(Extensions::ThrowIfNull(std::move(analytics), "socialAnalytics"))
{
}

void VNLogin::Initialize()
{
    // The order matters: a partial login has to be undone before IsLoggedIntoSocial is asked, or
    // its profile would be restored. The cloud save gets its user after that.
    ActivateSocialApp();
    UndoPartialSignIn();
    // This is not awaited, so LoggedUser stays empty until the profile has arrived.
    if (IsLoggedIntoSocial())
        RestoreLoggedUser();
    UpdateCloudSaveUserId();
    isInitialized = true;
    // However many resumes and focus changes came too early, one check makes up for them.
    if (std::exchange(isCheckDue, false))
        CheckConnection();
}

void VNLogin::Login(IVNLoginResult callback, Providers provider)
{
    if (provider == Providers::Firebase) {
        LoginWithInstallation(std::move(callback));
    } else if (provider == Providers::Facebook) {
        LoginWithFacebook(std::move(callback));
    } else {
        constexpr auto Unsupported = "The identity provider is not supported";
        VNDebug::LogError(Unsupported, LogSource);
        if (callback)
            callback(false, Unsupported, Providers::Facebook);
    }
}

void VNLogin::Logout(IVNLoginResult callback, Providers provider)
{
    if (provider == Providers::Firebase) {
        authProvider->LogoutGameUser();
        Finish(OnLogout, callback, {true, "Logged out successfully"}, provider);
    } else if (provider != Providers::Facebook) {
        Finish(OnLogout, callback, {false, "Error on logout, the identity provider is not supported."}, provider);
    } else if (!IsLoggedIntoSocial()) {
        Finish(OnLogout, callback, {false, "Cannot logout from Facebook because it is not logged in"}, provider);
    } else {
        LogoutFromFacebook(std::move(callback), Guest::Replace);
    }
}

Task<> VNLogin::RestoreLoggedUser()
{
    const auto user = co_await socialNetwork->FetchUserData("me");
    // Read after the wait, so that the token kept with the profile is the current one.
    const auto token = Platform::Sdk<Platform::SocialSdk>().CurrentAccessToken();
    if (user && token) {
        loggedUser = VNLoginUser{*user, token->userId, token->tokenString};
        VNDebug::Log("LoggedUser: " + loggedUser->ToString(), LogSource);
    }
}

void VNLogin::UndoPartialSignIn()
{
    const std::string gameUser = authProvider->GetGameUserId();
    const bool hasSocialLogin = IsLoggedIntoSocial();
    const bool hasCrossAppUser = authProvider->GetServerUserId().has_value();
    // A game user that is gone while both others are there is signed in again (RestoreGameUser).
    const bool isWhole = hasSocialLogin && hasCrossAppUser && (gameUser.empty() || !authProvider->IsAnonymous());
    // With neither part there is a guest or nobody, and nothing to undo. With both parts but an
    // anonymous game user, the login was cut before the account's user was stored: isWhole is
    // false, both parts go and the guest stays.
    if (isWhole || (!hasSocialLogin && !hasCrossAppUser))
        return;

    VNDebug::LogWarning("Only part of a social login was stored, so it is undone", LogSource);
    // The network's logout would be reported as the player's, with friends that it could no longer fetch.
    if (hasSocialLogin)
        Platform::Sdk<Platform::SocialSdk>().LogOut();
    if (hasCrossAppUser)
        authProvider->LogoutCrossUser();
}

Task<bool> VNLogin::RestoreGameUser()
{
    // Any game user will do here, even a guest, and no request is made for it.
    if (!authProvider->GetGameUserId().empty())
        co_return true;
    const auto token = Platform::Sdk<Platform::SocialSdk>().CurrentAccessToken();
    if (!IsLoggedIntoSocial() || !token)
        co_return false;

    VNDebug::LogWarning("The social login holds but the game user is gone; it is signed in again", LogSource);
    const Outcome outcome =
        co_await Attempt(authProvider->LoginWithFacebook(token->tokenString, token->userId), "Facebook");
    // Needed after a failure as well, since the game user may have changed or still be missing.
    UpdateCloudSaveUserId();
    if (outcome.success && !authProvider->GetGameUserId().empty())
        co_return true;

    VNDebug::LogWarning(
        fmt::format(
            "The game user of the social login cannot be signed in again, so the player goes on as a new guest: {}",
            outcome.message),
        LogSource);
    // Whoever is logged into the network is taken to have a game user of the account.
    if ((co_await socialNetwork->Logout()).success) {
        // If the network's logout fails, the profile and the cross-app user stay. The answer is
        // false in both cases.
        loggedUser.reset();
        if (authProvider->GetServerUserId())
            authProvider->LogoutCrossUser();
    }
    co_return false;
}

Task<> VNLogin::LoginWithInstallation(IVNLoginResult callback)
{
    const Outcome outcome = co_await Attempt(authProvider->LoginWithInstallation(), "Firebase");
    Finish(OnLogin, callback, outcome, Providers::Firebase);
}

Task<> VNLogin::LoginWithFacebook(IVNLoginResult callback)
{
    const SocialLoginResult social = co_await socialNetwork->Login();
    if (!social.success || !social.loggedUser) {
        // Whoever is logged into the network is taken to have a cross-app user, so half a login must not stay.
        if (IsLoggedIntoSocial() && !authProvider->GetServerUserId())
            co_await socialNetwork->Logout();
        // A cancelled login has an empty message, which Finish passes on without logging it.
        co_return Finish(OnLogin, callback, {false, social.message}, Providers::Facebook);
    }

    // Set before the identity module's turn, which needs the token and the user id from it. If
    // that turn fails, LogoutFromFacebook clears it again once the network has logged out.
    loggedUser = social.loggedUser;
    const Outcome outcome = co_await Attempt(
        authProvider->LoginWithFacebook(loggedUser->AccessTokenString, loggedUser->UserId), "Facebook");
    if (outcome.success) {
        UpdateCloudSaveUserId();
        VNDebug::Log("Finished syncing with cloud save", LogSource);
        // Not awaited, so the caller does not have to wait for the list of friends.
        SendLoginAnalytics();
    } else {
        // Nothing but this device leads to a guest's progress.
        co_await LogoutFromFacebook(nullptr, Guest::Keep);
    }
    // After a failure the logout above has already raised OnLogout, so listeners hear of it before
    // the failed login.
    Finish(OnLogin, callback, outcome, Providers::Facebook);
}

// Turns a failure that the task throws into an outcome with its message. Both parameters are taken
// by value, so they live as long as the coroutine waits.
Task<VNLogin::Outcome> VNLogin::Attempt(Task<> login, std::string providerName)
{
    try {
        co_await login;
        co_return {true, "Login finished successfully. Provider: " + providerName};
    } catch (const std::exception& error) {
        co_return {false, error.what()};
    }
}

Task<> VNLogin::SendLoginAnalytics()
{
    if (!loggedUser)
        co_return VNDebug::LogError("Cant send analytics for a null logged user", LogSource);

    // A copy, since a logout during the wait for the friends resets loggedUser.
    const VNLoginUser user = *loggedUser;
    const FriendList friends = co_await socialNetwork->GetFriends();
    socialAnalytics->LogFacebookLogin(FacebookLoginAction::LogIn, user, friends);
    VNDebug::Log("Logged user: " + user.ToString(), LogSource);
}

Task<> VNLogin::LogoutFromFacebook(IVNLoginResult callback, Guest guest)
{
    VNDebug::Log("Logging out of Facebook.", LogSource);
    const SocialLogoutResult result = co_await socialNetwork->Logout();
    // When the network refuses the logout, all users stay as they are and only the failure is
    // reported.
    if (result.success) {
        loggedUser.reset();
        authProvider->LogoutCrossUser();
        // Guest::Keep spares an anonymous user only. The account's own game user is logged out
        // either way and a new guest follows.
        if (guest == Guest::Replace || !authProvider->IsAnonymous()) {
            authProvider->LogoutGameUser();
            // The identity module has logged any failure.
            authProvider->LoginWithInstallation().Catch([](const std::exception&) {});
        }
    }
    Finish(OnLogout, callback, {result.success, result.message}, Providers::Facebook);
}

Task<> VNLogin::CheckConnection()
{
    // Before its own turn at start-up the identity module may not have found its users yet, and a logout then would
    // judge a guest that it cannot see.
    if (!isInitialized) {
        isCheckDue = true;
        co_return;
    }
    // A return to the app can bring both a resume and a focus; the flag lets only the first of
    // them ask.
    if (!IsLoggedIntoSocial() || isRefreshingLoginStatus)
        co_return;

    isRefreshingLoginStatus = true;
    // The player may log out during this wait, so the login is looked at again below.
    const AppConnectionStatus status = co_await socialNetwork->FetchAppConnectionStatus();
    // Nobody asked for this logout, so it must not cost a guest whose login is still under way.
    if (!status.stillConnected && IsLoggedIntoSocial())
        LogoutFromFacebook(nullptr, Guest::Keep);
    isRefreshingLoginStatus = false;
}

// Without a game user the id is empty, and that is passed on too.
void VNLogin::UpdateCloudSaveUserId()
{
    cloudSaveServices->SetUserId(authProvider->GetGameUserId());
}

void VNLogin::Finish(const decltype(OnLogin)& event, const IVNLoginResult& callback, const Outcome& outcome,
                     Providers provider)
{
    if (outcome.success && !outcome.message.empty())
        VNDebug::Log(outcome.message, LogSource);
    else if (!outcome.message.empty())
        VNDebug::LogError(outcome.message, LogSource);

    // Comes first, so that whoever hears of the result finds the cloud save with the right user.
    UpdateCloudSaveUserId();
    if (callback)
        callback(outcome.success, outcome.message, provider);
    event.Raise(outcome.success, outcome.message, provider);
}

} // namespace VNCore
