#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Unloads the pawn shop screen, and nothing else, when the button of its own object is clicked.
class ClosePawnShopButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
};

} // namespace Zarvex
