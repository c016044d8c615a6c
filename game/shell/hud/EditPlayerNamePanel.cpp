/*
 * Loads the saved name into the field, checks what the player submits, and saves it through a
 * profile object that the panel creates for itself. A name that passes the check is announced by
 * signal before the save starts, so listeners show it without waiting for the server. The editor
 * closes once the save has succeeded; a save that throws leaves it open with the failure text.
 */
#include "game/shell/hud/EditPlayerNamePanel.h"

#include "game/auction/protocol/PlayerName.h"
#include "game/core/analytics/AnalyticsService.h"
#include "game/core/flow/RouterService.h"
#include "game/core/flow/SceneNames.h"
#include "game/core/player/PlayerProfile.h"
#include "modules/localization/TextLocalize.h"

namespace Zarvex {
namespace {

constexpr int LongestName = 10;

const char* AlertKey(Protocol::NameFault fault)
{
    switch (fault) {
    case Protocol::NameFault::Undrawable:
        return "NameUndrawable";
    case Protocol::NameFault::TooLong:
        return "NameTooLong";
    default:
        return "NameEmpty";
    }
}

void CloseEditor()
{
    Scenes::Remove(SceneNameConstants::EditPlayerNameUI);
    GameServices::GetService<AnalyticsService>()->UpdateCurrentScreen(ScreenAnalyticConstants::LobbyScreen);
}

/// Not a member, so that it goes on when the editor is closed meanwhile.
Task<> SaveName(std::shared_ptr<PlayerProfile> profile, std::string name)
{
    co_await profile->SetPlayerName(name);
    CloseEditor();
}

} // namespace

void EditPlayerNamePanel::Awake()
{
    playerProfile = std::make_shared<PlayerProfile>();
    playerProfile->OnRequestFailure.Add(
        [] { GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Disconnected); });
}

void EditPlayerNamePanel::Start()
{
    editPlayerNameField->SetCharacterLimit(LongestName);
    ShowCurrentName();
}

// The handlers are attached only after the stored name has arrived, so nothing can be submitted
// before the field holds it. Enter and the button lead to the same check.
Task<> EditPlayerNamePanel::ShowCurrentName()
{
    editPlayerNameField->SetText(co_await playerProfile->GetPlayerName());
    editPlayerNameField->Focus();
    editPlayerNameField->OnSubmit.Add(this, &EditPlayerNamePanel::CheckPlayerName);
    button->OnClick.Add(this, &EditPlayerNamePanel::CheckPlayerName);
    button->SetInteractable(true);
    alertText->SetActive(false);
    GameServices::GetService<AnalyticsService>()->UpdateCurrentScreen(ScreenAnalyticConstants::PlayerSettingsScreen);
}

Task<> EditPlayerNamePanel::CheckPlayerName()
{
    const std::string name = editPlayerNameField->Text();
    failureText->SetActive(false);
    const Protocol::NameFault fault = Protocol::CheckName(name);
    // Without a fault AlertKey falls through to "NameEmpty", which does no harm because the next
    // line hides the label.
    alertText->Object().Get<TextLocalize>()->SetKey(AlertKey(fault));
    alertText->SetActive(fault != Protocol::NameFault::None);
    if (fault != Protocol::NameFault::None)
        co_return;

    GameServices::GetService<SignalDispatcher>()->Dispatch(OnUpdatePlayerNameSignal{.PlayerName = name});
    try {
        co_await SaveName(playerProfile, name);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        failureText->SetActive(true);
    }
}

void EditPlayerNamePanel::Close()
{
    CloseEditor();
}

} // namespace Zarvex
