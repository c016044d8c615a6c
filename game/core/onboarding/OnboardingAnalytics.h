#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Zarvex::Onboarding {

/// Scenes that import Lockerfray.Core name an action as `OnboardingAction.WelcomeGame1`.
namespace OnboardingAction {
Q_NAMESPACE
QML_ELEMENT

/// Reported by number and by name, so neither may change.
enum OnboardingActions {
    Unassigned = 0,
    WelcomeGame1 = 1,
    WelcomeGame2 = 2,
    PlayOffline = 3,
    MakeMoreMoney = 4,
    BuyForLess = 5,
    DragAuctionCamera = 6,
    Bid = 7,
    BidWithNoMoney = 8,
    CollectItems = 9,
    OpenPawnShop = 10,
    AddPawnShopItem = 11,
    ClaimItem = 12,
    AddAllPawnShopItems = 13,
    HurryTimers = 14,
    HurryTimersPopup = 15,
    ClaimAll = 16,
    ReturnToLobby = 17,
    ReadyToPlay = 18,
    PlayOnline = 19,
};
Q_ENUM_NS(OnboardingActions)

} // namespace OnboardingAction

using OnboardingAction::OnboardingActions;

/// Reports what the player has done of the tutorial.
class OnboardingAnalytics {
public:
    static constexpr int ONBOARDING_VERSION = 1;

    static void LogAction(OnboardingActions action, bool optional);
    static void TriggerAction(OnboardingActions action) { LogAction(action, false); }
    static void TriggerOptionalAction(OnboardingActions action) { LogAction(action, true); }
};

} // namespace Zarvex::Onboarding
