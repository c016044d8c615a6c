#pragma once

#include "game/core/flow/RouterService.h"

namespace Zarvex {

/// Brings the player's account, configuration and possessions up to date, and then decides which scene comes next.
/// Its steps end with its scene, so a newer opening of the router always has the last word.
class GameFlowController : public Engine::Behaviour, public IGameFlow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* loadingIndicator MEMBER loadingIndicator)
    /// Shown when the flow has met an error that it does not retry by itself.
    Q_PROPERTY(QObject* failurePanel MEMBER failurePanel REQUIRED)

public:
    void Init(RoutingSource source) override;

    /// For the failure panel's button.
    Q_INVOKABLE void Retry();

private:
    Task<> LoadGameFlow();
    Task<> RunSteps();

    /// With the social account where its login holds, else as a new guest, when no game user is signed in.
    Task<> LoginAccount();
    Task<> LoginAsGuest();
    Task<> CreateInitialProfile();
    Task<> ValidateProfile();
    Task<> ClaimMissingRewards();
    Task<> UpdateConfigs();
    Task<> UpdatePawnShop();

    Task<> LoadNextScene();
    Task<bool> TryToReconnect();

    Task<> LoadPopupScene();
    Task<> OpenDisconnectPopUp();
    Task<> OpenUpdatePopUp();
    Task<> OpenServerMaintenancePopUp();
    void ShowFailure();
    void DisableLoadingIndicator();

    RoutingSource routingSource = RoutingSource::Initialization;
    bool hasShownDisconnect = false;
    SceneObject loadingIndicator;
    SceneObject failurePanel;
};

} // namespace Zarvex
