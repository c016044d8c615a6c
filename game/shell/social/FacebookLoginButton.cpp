/*
 * Takes the player from a click to a fresh start under a social identity. Start reads the login
 * state once and decides whether the button listens for clicks, is destroyed or stays as a caption
 * that cannot be pressed. A click raises the loading screen and runs LogIn, which awaits the
 * client's login, then UpdateProfile, and then opens the router with a source that tells success
 * from failure.
 */
#include "game/shell/social/FacebookLoginButton.h"

#include "engine/widgets/Button.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/RequestErrors.h"
#include "game/core/backend/RetryDelay.h"
#include "game/core/flow/RouterService.h"
#include "game/core/social/FacebookClient.h"
#include "game/core/text/Text.h"

namespace Zarvex {
namespace {

constexpr int LongestSocialName = 9;
constexpr int FirstRetryMilliseconds = 1000;

Task<> UpdateProfile(std::shared_ptr<FacebookClient> client)
{
    if (!client->IsLoggedIn())
        co_return;

    // Both values are read before the first wait, so each retry posts the same name and picture.
    const std::string name = FirstCharacters(client->GetUserName(), LongestSocialName);
    const std::string pictureUrl = client->GetUserPhotoUrl();
    // The first post goes out at once, as the delay sits in the loop's increment. A status of 503
    // without a refusal waits and posts again, while a 400 ends the loop.
    for (RetryDelay delay(FirstRetryMilliseconds);; co_await delay.Next()) {
        try {
            co_await GameServices::GetService<GameApiClient>()->PostProfileInfo(name, pictureUrl);
            co_return;
        } catch (const RequestFailureException& failure) {
            // The login stands; only the name on the profile stays as it was.
            if (failure.WasRefused || HttpStatusCodeUtils::IsStatusCodeClientRequestError(failure.StatusCode)) {
                Log::Error(failure.what());
                co_return;
            }
            Log::Warning(failure.what());
        }
    }
}

/// Not a member: once the identity changes, the game must start anew whatever became of the button.
Task<> LogIn()
{
    const auto client = GameServices::GetService<FacebookClient>();
    const auto router = GameServices::GetService<RouterService>();
    try {
        co_await client->Login();
        co_await UpdateProfile(client);
    } catch (const std::exception& error) {
        // Also catches what UpdateProfile lets through, which is any exception other than a
        // RequestFailureException.
        Log::Error(error.what());
        router->OpenRouter(RoutingSource::Disconnected);
        co_return;
    }
    router->OpenRouter(RoutingSource::FacebookLogin);
}

} // namespace

void FacebookLoginButton::Start()
{
    auto* loginButton = Get<Button>();
    if (!GameServices::GetService<FacebookClient>()->IsLoggedIn()) {
        loginButton->OnClick.Add(this, &FacebookLoginButton::OnClick);
    } else if (shouldDisableButton) {
        Object().Destroy();
    } else {
        text->SetKey(loggedText.toStdString());
        loginButton->SetInteractable(false);
    }
}

void FacebookLoginButton::OnClick()
{
    Scenes::Add("LoadingScreen");
    // The exchange sets the flag and returns its old value, so a second click starts no second
    // login.
    if (!std::exchange(isLoggingIn, true))
        LogIn();
}

} // namespace Zarvex
