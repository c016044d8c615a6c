#pragma once

#include "game/auction/yard/CameraMover.h"

namespace Zarvex {

/// Lets the scene's controls switch the main camera's zoom.
class InspectController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ZoomIn() { cameraMover->StartZoom(); }
    Q_INVOKABLE void ZoomOut() { cameraMover->FinishtZoom(); }

private:
    void Start() override { cameraMover = CameraMover::Main(); }

    QPointer<CameraMover> cameraMover;
};

} // namespace Zarvex
