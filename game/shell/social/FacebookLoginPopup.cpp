/*
 * Runs a login and fills the screen with the user's name, photo and friends. Start builds a client
 * with a dispatcher of its own, apart from the registered services. An existing session and a
 * successful LogIn both lead to ShowUser, which ends in ShowFriends.
 */
#include "game/shell/social/FacebookLoginPopup.h"

#include "game/core/social/FacebookClient.h"
#include "game/core/social/PhotoDownloader.h"

namespace Zarvex {

void FacebookLoginPopup::Start()
{
    facebookClient = std::make_shared<FacebookClient>(std::make_shared<SignalDispatcher>());
    loginButton->OnClick.Add(this, &FacebookLoginPopup::LogIn);
    if (facebookClient->IsLoggedIn())
        ShowUser();
}

Task<> FacebookLoginPopup::LogIn()
{
    if (facebookClient->IsLoggedIn())
        co_return;

    try {
        if (co_await facebookClient->Login())
            ShowUser();
    } catch (const std::exception& error) {
        loginStatus->SetText(std::string("Login Failed!") + error.what());
    }
}

Task<> FacebookLoginPopup::ShowUser()
{
    // A missing user leaves the status text alone, and a user without a name clears it. The photo
    // and the friends follow in both cases.
    if (const auto user = co_await facebookClient->FetchUserData())
        loginStatus->SetText(user->Name.value_or(""));

    const Image photo = co_await GameServices::GetService<PhotoDownloader>()->Get(facebookClient->GetUserPhotoUrl());
    loginUserPhoto->SetImage(photo);
    co_await ShowFriends();
}

Task<> FacebookLoginPopup::ShowFriends()
{
    Log::Info("Chamou ozamigo.");
    const std::vector<VNSocialUser> friends = co_await facebookClient->GetAllFriends();
    Log::Info("Lista de migos: {}", friends.size());

    auto row = facebookUserUi.begin();
    // Stops at the shorter list: 5 friends on 3 rows fill three, and 2 friends leave the third row
    // untouched. The rows are not awaited, so one slow picture does not hold up the next row.
    for (auto user = friends.begin(); user != friends.end() && row != facebookUserUi.end(); ++user, ++row) {
        Log::Info("Entrou no for. Nome do migo: {} Photo: {}", user->Name.value_or(""), user->PictureUrl.value_or(""));
        (*row)->ListFacebookFriendsData(user->Name.value_or(""), user->PictureUrl.value_or(""));
    }
}

} // namespace Zarvex
