#include "game/shell/hud/EditPlayerNamePanel.h"

#include "game/auction/protocol/PlayerName.h"
#include "game/core/analytics/AnalyticsService.h"
#include "game/core/flow/RouterService.h"
#include "game/core/flow/SceneNames.h"
#include "game/core/player/PlayerProfile.h"
#include "modules/localization/TextLocalize.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace Zarvex {
namespace {

constexpr int LongestName = 10;

/// True for a name with a letter that no face on this device draws, in the type of the field it was typed in, which
/// would show as a box wherever the name goes.
bool HasUndrawableLetters(const std::string& name, const QQuickItem& field)
{
    QFont font;
    for (const QQuickItem* item : field.childItems()) {
        if (item->inherits("QQuickTextInput"))
            font = item->property("font").value<QFont>();
    }
    QTextLayout layout(QString::fromStdString(name), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::ranges::any_of(runs, [](const QGlyphRun& run) { return run.glyphIndexes().contains(0u); });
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
    alertText->Object().Get<TextLocalize>()->SetKey("NameEmpty");
    const std::string name = editPlayerNameField->Text();
    failureText->SetActive(false);
    const bool isBlank = Protocol::IsBlankName(name);
    alertText->SetActive(isBlank);
    if (isBlank)
        co_return;
    if (HasUndrawableLetters(name, *editPlayerNameField->Object().Item())) {
        alertText->Object().Get<TextLocalize>()->SetKey("NameUndrawable");
        alertText->SetActive(true);
        co_return;
    }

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
