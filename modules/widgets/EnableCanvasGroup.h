#pragma once

#include "framework/VNCore.h"

namespace VNCore {

/// Shows or hides an item with all below it. Hidden, it lets presses through, but its behaviours keep running.
class EnableCanvasGroup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SetRenderer(bool active)
    {
        Object().SetAlpha(active ? 1 : 0);
        Object().SetProperty("enabled", active);
    }

    Q_INVOKABLE void EnableRenderer() { SetRenderer(true); }
    Q_INVOKABLE void DisableRenderer() { SetRenderer(false); }
};

} // namespace VNCore
