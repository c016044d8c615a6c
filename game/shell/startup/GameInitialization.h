#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Creates the game's services once the library is ready, and sends the player into the start flow.
class GameInitialization : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Registers every service anew, each after those that it needs.
    static void InitGameServices();

private:
    void Start() override;
};

} // namespace Zarvex
