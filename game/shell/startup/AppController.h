#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Lives as long as the app: keeps reminders scheduled while the player is away, and closes the game's database.
class AppController : public Engine::Behaviour {
    Q_OBJECT

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
};

} // namespace Zarvex
