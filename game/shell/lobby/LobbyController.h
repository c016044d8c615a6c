#pragma once

#include "engine/widgets/Button.h"
#include "game/core/Zarvex.h"
#include "game/core/flow/ILobby.h"
#include "game/shell/lobby/SceneFlowController.h"
#include "game/tutorial/lobby/LobbyOnboardingController.h"

namespace Zarvex {

/// The hub from which the player goes everywhere: it opens the sub-screens and starts auctions.
class LobbyController : public Engine::Behaviour, public ILobby {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* playButton MEMBER playButton REQUIRED)
    Q_PROPERTY(Engine::Button* pawnShopButton MEMBER pawnShopButton REQUIRED)
    Q_PROPERTY(Engine::Button* chooseCharacterButton MEMBER chooseCharacterButton REQUIRED)
    Q_PROPERTY(Engine::Button* catalogButton MEMBER catalogButton REQUIRED)
    Q_PROPERTY(Engine::Button* shopButton MEMBER shopButton REQUIRED)
    Q_PROPERTY(Engine::Button* auctionButton MEMBER auctionButton REQUIRED)
    Q_PROPERTY(Engine::Button* editPlayerName MEMBER editPlayerName)
    Q_PROPERTY(QObject* loadingGamePanel MEMBER loadingGamePanel REQUIRED)
    Q_PROPERTY(QObject* connectingRoomPanel MEMBER connectingRoomPanel)
    Q_PROPERTY(Zarvex::Onboarding::LobbyOnboardingController* onboardingController MEMBER onboardingController REQUIRED)
    /// The path of a JSON resource.
    Q_PROPERTY(QString sceneFlowConfig MEMBER sceneFlowConfig REQUIRED)
    /// The name of the sub-screen that covers the hub, or empty.
    Q_PROPERTY(QString openScreen READ OpenScreen NOTIFY openScreenChanged)

public:
    /// Null while no lobby is shown.
    static LobbyController* GetInstance() { return Find<LobbyController>(); }

    void InitAuction(std::string cityId, bool offline) override;
    void OpenProgressionScene() override;
    void OpenPawnShopOnboarding() override;
    void ReconnectToPawnShop() override;
    Task<> OpenGachaOpenScene() override;
    void CloseGachaOpenScene() override;
    void ShowLobbyMainScreen() override;

    void OpenPawnShopUI();
    void OpenCharacterUI();
    void OpenCatalogUI();
    void OpenEditPlayerNameUI();
    void OpenShopUI();
    void DispatchCloseLobby();
    /// Done once the player has closed the pop-up, which counts as having seen the tutorial.
    Task<> ShowOnboardingPopup();

    /// Makes the pawn shop button open the tutorial's pawn shop.
    Q_INVOKABLE void RunPawnShopOnboarding();
    Q_INVOKABLE void ShowTutorial() { ShowOnboardingPopup(); }
    Q_INVOKABLE void ShowFirstSessionOnboardingFlow();
    Q_INVOKABLE void OpenSettings();

Q_SIGNALS:
    void openCitySelect();
    void openLobby();
    void closeLobby();
    void openScreenChanged();

private:
    void Awake() override;
    void Start() override;

    void SetSceneCallbacks();
    void WireButtons();
    void InitOnboarding();
    Task<> JoinAuction(std::string cityId);
    Task<> OpenPawnShopWith(std::string controllerScene);
    void OnOpenPawnShopUI();
    void OnClosePawnShopUI();
    void OnOpenCharacterUI();
    void OnOpenCatalogUI();
    QString OpenScreen();

    QPointer<Button> playButton;
    QPointer<Button> pawnShopButton;
    QPointer<Button> chooseCharacterButton;
    QPointer<Button> catalogButton;
    QPointer<Button> shopButton;
    QPointer<Button> auctionButton;
    QPointer<Button> editPlayerName;
    SceneObject loadingGamePanel;
    SceneObject connectingRoomPanel;
    QPointer<LobbyOnboardingController> onboardingController;
    QString sceneFlowConfig;

    std::optional<SceneFlowController> sceneFlowController;
    bool isLobbyOpen = true;
    bool isConnecting = false;
};

} // namespace Zarvex
