#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Taps whatever is left in the lot for the player.
class SkipCollectButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void OnButtonClicked();
    Task<> Skip();

    template <class Prop>
    Task<> TapEach(void (Prop::*tap)());
};

} // namespace Zarvex
