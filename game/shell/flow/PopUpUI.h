#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Shows one of the three pop-ups that say why the game cannot go on. Each stays until its scene goes.
class PopUpUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Animator* errorAnimator MEMBER errorAnimator REQUIRED)
    Q_PROPERTY(Engine::Animator* updateAnimator MEMBER updateAnimator REQUIRED)
    Q_PROPERTY(Engine::Animator* serverMaintenanceAnimator MEMBER serverMaintenanceAnimator REQUIRED)

public:
    /// Null while the scene "PopupUI" is not loaded.
    static PopUpUI* GetInstance() { return Find<PopUpUI>(); }

    void EnableErrorPopUp() { errorAnimator->SetTrigger(ShowPopUp); }
    void EnableUpdatePopUp() { updateAnimator->SetTrigger(ShowPopUp); }
    void EnableServerMaintenancePopup() { serverMaintenanceAnimator->SetTrigger(ShowPopUp); }

private:
    static constexpr auto ShowPopUp = "Show";

    QPointer<Animator> errorAnimator;
    QPointer<Animator> updateAnimator;
    QPointer<Animator> serverMaintenanceAnimator;
};

/// Sends the player to the game's page in the store.
class RequiredUpdatePopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* updateButton MEMBER updateButton REQUIRED)
    /// The setting of the same name counts unless the scene gives one.
    Q_PROPERTY(QString storeUrl MEMBER storeUrl)

    void Awake() override;
    void OnClickUpdate();

    QPointer<Button> updateButton;
    QString storeUrl;
};

/// Lets the player see whether the maintenance is over.
class ServerMaintenancePopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* updateButton MEMBER updateButton REQUIRED)

    void Awake() override;
    void OnClickRetry();

    QPointer<Button> updateButton;
};

/// Tells the player, back in the lobby, that their auction was lost for good.
class AuctionLostPopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SceneName = "AuctionLostPopup";

    Q_INVOKABLE void Close() { Scenes::Remove(SceneName); }
};

} // namespace Zarvex
