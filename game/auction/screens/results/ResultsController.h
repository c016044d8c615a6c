#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "game/auction/screens/results/ResultsPlayerDataUI.h"

namespace Zarvex {

/// The standings that close a match, and the way back to the lobby.
class ResultsController : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Zarvex::ResultsPlayerDataUI> playerResultsPanels READ playerResultsPanels)
    Q_PROPERTY(Engine::Button* buttonOk MEMBER buttonOk REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)

private:
    void Awake() override;
    void OnButtonOkClicked();

    SceneList<ResultsPlayerDataUI> playerResultsPanels{this};
    QPointer<Button> buttonOk;
    QPointer<Animator> animator;
};

/// Writes the room's id into the label of its own object, for players who report a problem.
class RoomIdText : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
};

} // namespace Zarvex
