#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Lets its button show and hide a hint about the next city, as long as there is one.
class CityUnlockTooltip : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The hint.
    Q_PROPERTY(QObject* yourButton MEMBER yourButton REQUIRED)

public:
    Task<> Init();
    void TaskOnClick();

private:
    void Start() override { Init(); }

    SceneObject yourButton;
    bool switchButton = false;
};

} // namespace Zarvex
