#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

namespace Auction {
struct OnLotFinishedSignal;
}

/// Would open a language selector; the settings screen is where the language changes.
class LanguageSelectorQATool : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* languageSelectedLabel MEMBER languageSelectedLabel)

public:
    Q_INVOKABLE void ChangeLanguage();

private:
    QPointer<Label> languageSelectedLabel;
};

/// Sends the game's notifications at once, to see how they look.
class LocalNotificationQATool : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnSchedule10SClick();
    Q_INVOKABLE void OnSchedule1MinClick();
    Q_INVOKABLE void OnRetentionNotification();
    Q_INVOKABLE void OnPawnShopNotification();
    Q_INVOKABLE void OnProgressionNotification_Rank1();
    Q_INVOKABLE void OnProgressionNotification_Rank2();
};

/// Drives the tutorial's offline room by hand.
class OfflineQATool : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The lot that SetLotStatus changes, counted from 1 as the finished lots show it; none means the current one.
    Q_PROPERTY(Engine::TextField* currentLotIndex MEMBER currentLotIndex)

public:
    Q_INVOKABLE void SetAuctionStatus(const QString& status);
    Q_INVOKABLE void SetLotStatus(const QString& status);
    Q_INVOKABLE void EnemyBid(int enemyIndex);
    Q_INVOKABLE void SetLotDole(int dole);

private:
    void Start() override;
    void OnLotFinished(const Auction::OnLotFinishedSignal& signal);

    QPointer<TextField> currentLotIndex;
    std::shared_ptr<SignalDispatcher> signalDispatcher;
};

/// Shortcuts into features that are otherwise reached only by playing.
class OngoingFeaturesQATool : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void GoToOfflineAuction();
    Q_INVOKABLE void GoToPawnShopOnboarding();
};

/// Cheats that the backend would grant; here they only log what they would ask for.
class ServerCheatQATool : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    // A scene cannot set a property whose name begins with a capital.
    Q_PROPERTY(Engine::TextField* giveThrophiesInputField MEMBER GiveThrophiesInputField REQUIRED)
    Q_PROPERTY(Engine::TextField* giveMoneyInputField MEMBER GiveMoneyInputField REQUIRED)
    Q_PROPERTY(Engine::TextField* removeMoneyInputField MEMBER RemoveMoneyInputField REQUIRED)
    Q_PROPERTY(Engine::TextField* giveItemsInputField MEMBER GiveItemsInputField REQUIRED)
    Q_PROPERTY(Engine::Label* firebaseIdLabel MEMBER FirebaseIdLabel REQUIRED)

public:
    Q_INVOKABLE void GiveRandomItem();
    Q_INVOKABLE void GiveTrophiesAmount();
    Q_INVOKABLE void GiveMoney();
    Q_INVOKABLE void RemoveMoney();
    Q_INVOKABLE void ClearMoney();
    Q_INVOKABLE void RankUp();
    Q_INVOKABLE void CopyFirebaseId();
    Q_INVOKABLE void ForcePawnShopRequestError();

private:
    Task<> DoGiveRandomItem();
    Task<> DoClearMoney();
    Task<> DoRankUp();
    Task<> DoForcePawnShopRequestError();
    // Without a backend call to make, these complete at once.
    static Task<> SubmitItems(std::map<std::string, int> items);
    static Task<> SubmitTrophies(int trophies);
    static Task<> SubmitMoney(int money);

    QPointer<TextField> GiveThrophiesInputField;
    QPointer<TextField> GiveMoneyInputField;
    QPointer<TextField> RemoveMoneyInputField;
    QPointer<TextField> GiveItemsInputField;
    QPointer<Label> FirebaseIdLabel;
};

/// Slows the game down or speeds it up while it is open.
class TimescaleQATool : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Slider* slider MEMBER slider REQUIRED)
    Q_PROPERTY(Engine::Label* currentValueText MEMBER currentValueText REQUIRED)

public:
    static constexpr auto CURRENT_VALUE_TEMPLATE = "Timescale: {0:0.0}";

private:
    void Start() override;
    void OnDestroy() override;
    void Show(float value);

    QPointer<Slider> slider;
    QPointer<Label> currentValueText;
};

/// The editor's way into an auction; on a device it does nothing.
namespace AuctionShortcut {
constexpr auto AUCTION_SHORTCUT = "Tools/Shortcuts/Go to Auction";
constexpr auto auctionShortcutKey = "goToAuction";

void GoToAuction();
/// What the editor's entry does: signs in as a guest, trying until that works, names the player, and goes
/// straight into an auction of the first city.
Task<> RunFromEditor();
} // namespace AuctionShortcut

} // namespace Zarvex
