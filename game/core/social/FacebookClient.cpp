/*
 * Wraps the login and social modules behind tasks. Login and Logout each start an operation in the
 * login module and finish when OnLogin or OnLogout hears its result; the constructor subscribes
 * both. A second login is turned away while one runs, whereas logout calls made before the answer
 * share one promise.
 */
#include "game/core/social/FacebookClient.h"

#include "modules/VNApp.h"
#include "modules/login/IVNLogin.h"
#include "modules/social/ISocialNetwork.h"

namespace Zarvex {
namespace {

VNLoginUser LoggedUser()
{
    // An empty user stands in when nobody is logged in, so callers need no check of their own.
    return VNApp::Login()->LoggedUser().value_or(VNLoginUser());
}

} // namespace

FacebookClient::FacebookClient(std::shared_ptr<ISignalDispatcher> dispatcher) : signalDispatcher(std::move(dispatcher))
{
    VNApp::Login()->OnLogin.Add(this, &FacebookClient::OnLogin);
    VNApp::Login()->OnLogout.Add(this, &FacebookClient::OnLogout);
}

Task<bool> FacebookClient::Login()
{
    if (processing) {
        lastErrorMessage = ALREADY_PROCESSING_ERROR;
        Log::Error(lastErrorMessage);
        co_return false;
    }

    // Set before the module is called, because a callback that came during the call would
    // otherwise be overwritten and the wait below would never end.
    processing = true;
    VNApp::Login()->Login(Guard(std::bind_front(&FacebookClient::OnLogin, this)), Providers::Facebook);
    co_await Until([this] { return !processing; });
    co_return loggedIn;
}

Task<> FacebookClient::Logout()
{
    if (!currentLogoutPromise)
        currentLogoutPromise.emplace();

    // The module may answer before it returns.
    const Task<> logout = *currentLogoutPromise;
    // No callback is passed; the result arrives through the OnLogout subscription.
    VNApp::Login()->Logout(nullptr, Providers::Facebook);
    return logout;
}

bool FacebookClient::IsLoggedIn() const
{
    return VNApp::Login()->IsLoggedIntoSocial();
}

std::string FacebookClient::GetUserName() const
{
    return LoggedUser().Name.value_or("");
}

std::string FacebookClient::GetUserPhotoUrl() const
{
    return LoggedUser().PictureUrl.value_or("");
}

Task<std::optional<VNSocialUser>> FacebookClient::FetchUserData() const
{
    return VNApp::Social()->FetchUserData(LoggedUser().UserId);
}

Task<std::vector<VNSocialUser>> FacebookClient::GetAllFriends()
{
    const FriendList answer = co_await VNApp::Social()->GetFriends();
    // A missing list becomes an empty one, so callers cannot tell a failed fetch from having no
    // friends.
    const std::vector<VNSocialUser> friends = answer ? *answer : std::vector<VNSocialUser>();
    Log::Info("Retorno do GetAllFriends: {}", friends.size());
    co_return friends;
}

Task<> FacebookClient::FetchFriends()
{
    if (!IsLoggedIn())
        co_return;

    const auto social = VNApp::Social();
    if (!co_await social->IsAvailable()) {
        Log::Error("FacebookManager: VNSocial not available! Could not pre-fetch data!");
        co_return;
    }
    // Neither result is used here; the calls only start the fetching.
    social->FetchFriends();
    social->FetchSocialRequests();
}

void FacebookClient::OnLogin(bool success, const std::string&, Providers)
{
    processing = false;
    loggedIn = success;
}

void FacebookClient::OnLogout(bool success, const std::string& message, Providers provider)
{
    // Emptied before it is settled, so a logout started in response gets a promise of its own. A
    // logout that nobody here waits for is still dispatched below.
    if (const auto waiting = std::exchange(currentLogoutPromise, std::nullopt)) {
        if (success)
            waiting->Resolve();
        else
            waiting->Reject(std::runtime_error(message));
    }
    signalDispatcher->Dispatch(FacebookLogout{.success = success, .message = message, .provider = provider});
}

} // namespace Zarvex
