#include "game/shell/hud/EditPlayerNamePanel.h"

#include "game/core/analytics/AnalyticsService.h"
#include "game/core/flow/RouterService.h"
#include "game/core/flow/SceneNames.h"
#include "game/core/player/PlayerProfile.h"

namespace Zarvex {
namespace {

constexpr int LongestName = 10;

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

/// True for a name of nothing but blanks, invisible marks and the fillers that draw as blanks, which would show as
/// no name at all.
bool IsBlank(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    for (const char32_t character : text.toUcs4()) {
        const bool isFiller = character == 0x115F || character == 0x1160 || character == 0x3164 ||
                              character == 0xFFA0 || character == 0x2800;
        const auto category = QChar::category(character);
        if (!QChar::isSpace(character) && !isFiller && category != QChar::Other_Format &&
            category != QChar::Other_Control)
            return false;
    }
    return true;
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
    const bool isBlank = IsBlank(name);
    alertText->SetActive(isBlank);
    if (isBlank)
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
