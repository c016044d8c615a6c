/*
 * Carries out what the testers' controls ask for. The notification tool passes what it builds to
 * Send, and the offline tool looks up the running room for each press and logs a warning when
 * there is none. The server cheats read a number from a field, log it and hand it to the Submit
 * coroutines. The timescale tool ties a slider to the engine's clock, and RunFromEditor chains
 * sign-in, profile, configuration, room and scene.
 */
#include "game/shell/qa/QATools.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "framework/text/TryParseWithDefault.h"
#include "framework/utilities/Extensions.h"
#include "game/auction/offline/OfflineAuctionController.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/auction/room/AuctionSignals.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/ProgressionModel.h"
#include "game/core/text/Text.h"
#include "game/economy/pawnshop/IPawnShopModel.h"
#include "game/shell/lobby/LobbyController.h"
#include "game/shell/notifications/PawnShopNotification.h"
#include "game/shell/notifications/ProgressionNotification.h"
#include "game/shell/notifications/RetentionDaysNotification.h"
#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"
#include "modules/notifications/VNNotificationSystem.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Zarvex {
namespace {

constexpr auto NotificationTitle = "Lockerfray";
constexpr auto NotificationType = "QA";

// Takes an optional so that a builder's result can be passed straight in; an empty one sends
// nothing.
void Send(const std::optional<VNLocalNotification>& notification)
{
    if (notification)
        VNNotificationSystem::Instance()->Send(*notification);
}

// A missing field counts as 0, as does text that is not a number; " 250 " is trimmed and gives
// 250.
int NumberIn(const TextField* field)
{
    return field ? TryParseWithDefault::ToInt32(Trim(field->Text()), 0) : 0;
}

/// The room of the tutorial's auction, when one runs.
IAuctionOffline* OfflineRoom()
{
    // The caller gets a bare pointer that keeps nothing alive, so the room is looked up for each
    // press and not stored.
    const OfflineAuctionController* controller = OfflineAuctionController::GetOfflineInstance();
    return controller ? controller->RoomOffline().get() : nullptr;
}

} // namespace

void LanguageSelectorQATool::ChangeLanguage()
{
    Extensions::Log(this, "LanguageSelector");
}

void LocalNotificationQATool::OnSchedule10SClick()
{
    // The 10 is a delay in seconds. Both schedule buttons use id 0, so the later press replaces
    // the notification that is still pending.
    Send(VNLocalNotification(0, NotificationTitle, "Test notification from 10s ago", 10, NotificationType));
}

void LocalNotificationQATool::OnSchedule1MinClick()
{
    Send(VNLocalNotification(0, NotificationTitle, "Test notification from 60s ago", 60, NotificationType));
}

void LocalNotificationQATool::OnRetentionNotification()
{
    Send(RetentionDaysNotification::GetRetentionNotificationForTest(10));
}

void LocalNotificationQATool::OnPawnShopNotification()
{
    Send(GameServices::GetService<PawnShopNotification>()->GetPawnShopNotification(1));
}

void LocalNotificationQATool::OnProgressionNotification_Rank1()
{
    Send(GameServices::GetService<ProgressionNotification>()->GetProgressionLocalNotificationForCity(1, 10));
}

void LocalNotificationQATool::OnProgressionNotification_Rank2()
{
    Send(GameServices::GetService<ProgressionNotification>()->GetProgressionLocalNotificationForCity(2, 10));
}

void OfflineQATool::Start()
{
    signalDispatcher = GameServices::GetService<SignalDispatcher>();
    signalDispatcher->AddListener<OnLotFinishedSignal>(this, &OfflineQATool::OnLotFinished);
}

// A signal with LotIndex 0 writes "1". This is the same field that SetLotStatus reads, so whatever
// a tester typed there is overwritten when a lot finishes.
void OfflineQATool::OnLotFinished(const OnLotFinishedSignal& signal)
{
    if (currentLotIndex)
        currentLotIndex->SetText(std::to_string(signal.LotIndex + 1));
}

void OfflineQATool::SetAuctionStatus(const QString& status)
{
    if (IAuctionOffline* room = OfflineRoom())
        return room->SetAuctionStatus(status.toStdString());
    VNDebug::LogWarning("[OfflineQATool][SetAuctionStatus] No AuctionController found.");
}

void OfflineQATool::SetLotStatus(const QString& status)
{
    IAuctionOffline* room = OfflineRoom();
    if (!room)
        return VNDebug::LogWarning("[OfflineQATool][DoSetLotStatus] No AuctionController found.");
    // Without a number the current lot is meant.
    const int lotIndex = currentLotIndex ? TryParseWithDefault::ToInt32(Trim(currentLotIndex->Text()), -1) : -1;
    // The number is passed on as typed; a missing field and unreadable text both arrive as -1.
    room->SetLotStatus(status.toStdString(), lotIndex);
}

void OfflineQATool::EnemyBid(int enemyIndex)
{
    if (IAuctionOffline* room = OfflineRoom())
        return room->SetEnemyBid(enemyIndex);
    VNDebug::LogWarning("[OfflineQATool][EnemyBid] No AuctionController found.");
}

// The lot field is not consulted here: the room gets -1, the value that SetLotStatus passes when
// no number is given.
void OfflineQATool::SetLotDole(int dole)
{
    if (IAuctionOffline* room = OfflineRoom())
        return room->SetLotDole(dole, -1);
    VNDebug::LogWarning("[OfflineQATool][SetAuctionStatus] No AuctionController found.");
}

// Needs a living lobby; without one the press is ignored and nothing is logged. The pawn shop
// shortcut below treats a missing onboarding controller the same way.
void OngoingFeaturesQATool::GoToOfflineAuction()
{
    if (LobbyController* lobby = LobbyController::GetInstance())
        lobby->InitAuction({}, true);
}

void OngoingFeaturesQATool::GoToPawnShopOnboarding()
{
    if (LobbyOnboardingController* onboarding = Find<LobbyOnboardingController>())
        onboarding->StartPawnShopOnboarding();
}

// Starts the coroutine and returns without waiting for it. ClearMoney, RankUp and
// ForcePawnShopRequestError are split in the same way.
void ServerCheatQATool::GiveRandomItem()
{
    DoGiveRandomItem();
}

Task<> ServerCheatQATool::DoGiveRandomItem()
{
    Extensions::Log(this, "GiveRandomItem");
    // Read before the first wait, so edits to the field while the configs load do not change the
    // count.
    const int count = NumberIn(GiveItemsInputField);
    const std::vector<ItemConfig> configs = co_await GameServices::GetService<IConfigDownloader>()->GetItemConfigs();
    std::map<std::string, int> items;
    // Repeated draws add up: A, B, A gives A 2 and B 1. A count of zero or less leaves the map
    // empty, and the check for empty configs keeps the index from reaching into an empty list.
    for (int i = 0; i < count && !configs.empty(); ++i)
        ++items[configs[Random::Range(0, int(configs.size()))].Id];
    co_await SubmitItems(std::move(items));
}

void ServerCheatQATool::GiveTrophiesAmount()
{
    const int trophies = NumberIn(GiveThrophiesInputField);
    Extensions::Log(this, FormatInvariant("GiveTrophiesAmount {0}", trophies));
    SubmitTrophies(trophies);
}

void ServerCheatQATool::GiveMoney()
{
    const int money = NumberIn(GiveMoneyInputField);
    Extensions::Log(this, FormatInvariant("GiveMoney {0}", money));
    SubmitMoney(money);
}

// Removal is a grant with the sign turned: 50 in the field submits -50.
void ServerCheatQATool::RemoveMoney()
{
    const int money = NumberIn(RemoveMoneyInputField);
    Extensions::Log(this, FormatInvariant("RemoveMoney {0}", money));
    SubmitMoney(-money);
}

void ServerCheatQATool::ClearMoney()
{
    DoClearMoney();
}

// Submits the whole balance negated, so 300 becomes -300; when no amounts come back, 0 is
// submitted.
Task<> ServerCheatQATool::DoClearMoney()
{
    const std::optional<CurrencyAmounts> amounts = co_await GameServices::GetService<CurrencyModel>()->Get();
    const int money = amounts ? amounts->SoftCurrency : 0;
    Extensions::Log(this, FormatInvariant("ClearMoney {0}", money));
    co_await SubmitMoney(-money);
}

void ServerCheatQATool::RankUp()
{
    DoRankUp();
}

Task<> ServerCheatQATool::DoRankUp()
{
    Extensions::Log(this, "RankUp");
    const auto progression = GameServices::GetService<ProgressionModel>();
    const int rank = co_await progression->GetCurrentRank();
    const auto milestones = co_await progression->GetCityMilestones();
    // The rank serves as a zero-based index: with five milestones, ranks 0 to 4 submit what
    // remains of theirs, and rank 5 submits nothing.
    if (rank >= 0 && rank < std::ssize(milestones))
        co_await SubmitTrophies(milestones[rank].RemainingTrophies);
}

void ServerCheatQATool::CopyFirebaseId()
{
    Extensions::Log(this, "CopyFirebaseId");
    const std::string id = VNApp::Auth()->GetGameUserId();
    FirebaseIdLabel->SetText("FirebaseId: " + id);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(id));
}

void ServerCheatQATool::ForcePawnShopRequestError()
{
    DoForcePawnShopRequestError();
}

// Unlike the Submit calls, this one goes through the real model to the server, which refuses the
// unknown item, so the game's reaction to a failed sale can be seen.
Task<> ServerCheatQATool::DoForcePawnShopRequestError()
{
    co_await GameServices::GetService<IPawnShopModel>()->SellItem("NonExistingItemID", -1, ItemQualityState::WORN);
}

Task<> ServerCheatQATool::SubmitItems(std::map<std::string, int> /*items*/)
{
    co_return;
}

Task<> ServerCheatQATool::SubmitTrophies(int /*trophies*/)
{
    co_return;
}

Task<> ServerCheatQATool::SubmitMoney(int /*money*/)
{
    co_return;
}

// Only displays the slider's starting value; the clock is left alone until the slider moves.
void TimescaleQATool::Start()
{
    Show(slider->Value());
    slider->OnValueChanged.Add(this, [this](float value) {
        Engine::Time::SetScale(value);
        Show(value);
    });
}

// The scale belongs to the whole engine, not to this tool, so without this the game would keep the
// last chosen speed after the tool is gone.
void TimescaleQATool::OnDestroy()
{
    Engine::Time::SetScale(1);
}

void TimescaleQATool::Show(float value)
{
    // The placeholder is swapped as plain text because fmt would read its format part by other
    // rules; 1.5 gives "Timescale: 1.5".
    currentValueText->SetText(ReplaceAll(CURRENT_VALUE_TEMPLATE, "{0:0.0}", fmt::format("{:.1f}", value)));
}

void AuctionShortcut::GoToAuction() {}

Task<> AuctionShortcut::RunFromEditor()
{
    // A user id that is already present skips the login loop altogether.
    bool isSignedIn = !VNApp::Auth()->GetGameUserId().empty();
    while (!isSignedIn) {
        // Carries the message out of the handler, because C++ does not allow co_await inside a
        // catch block and the pause before the next try needs one.
        std::string failure;
        try {
            co_await VNApp::Auth()->LoginWithInstallation();
            isSignedIn = true;
            continue;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        Engine::Log::Error("Login failed with exception: {} Trying again...", failure);
        co_await Seconds(1);
    }

    // Built only after sign-in, since the id is empty before it; "abcdefgh" gives "Playerabcdef".
    const std::string name = "Player" + FirstCharacters(VNApp::Auth()->GetGameUserId(), 6);
    co_await GameServices::GetService<GameApiClient>()->PostProfileInfo(name, Settings::Host("shortcutPicture"));
    co_await ItemsConfigDownloader::UpdateItems();
    // Each step is awaited in turn, so the item configuration is updated and the room connected
    // before the game scene loads.
    co_await GameServices::GetService<AuctionConnectionService>()->ConnectToNewRoom("City01");
    co_await Scenes::Load("GameScene");
}

} // namespace Zarvex
