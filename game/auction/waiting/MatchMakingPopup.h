#pragma once

#include "game/auction/screens/players/PlayerUIController.h"

namespace Zarvex {

/// The splash before the first lot, which shows the player and then the rivals.
class MatchMakingPopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Zarvex::PlayerUIController> players READ players)

private:
    void Start() override;

    SceneList<PlayerUIController> players{this};
};

} // namespace Zarvex
