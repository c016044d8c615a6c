#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Moves the camera's follow target for a close look at a lot, and pans it with the player's finger.
class CameraMover : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* cameraControls MEMBER CM_CameraControls REQUIRED)
    Q_PROPERTY(QObject* cameraFollow MEMBER CameraFollow REQUIRED)
    Q_PROPERTY(QObject* cameraLook MEMBER CameraLook REQUIRED)
    Q_PROPERTY(QVector3D inspectPositions MEMBER InspectPositions REQUIRED)
    Q_PROPERTY(bool isInspecting READ IsInspecting NOTIFY isInspectingChanged)

public:
    /// The mover on the main camera, or null.
    static CameraMover* Main();

    void StartInspect();
    void FinishInspect();
    bool IsInspecting() const { return isInspecting; }
    Q_INVOKABLE void StartZoom() { isZoomIn = true; }
    Q_INVOKABLE void FinishtZoom() { isZoomIn = false; }

    /// The root of the rig, which travels from lot to lot.
    SceneObject CM_CameraControls;
    SceneObject CameraFollow;
    SceneObject CameraLook;
    /// x is how far a pan goes to either side, and z how far a close look goes in.
    QVector3D InspectPositions;

Q_SIGNALS:
    void isInspectingChanged();

private:
    void Update() override;
    void SetInspecting(bool value);

    bool isInspecting = false;
    bool isZoomIn = false;
};

} // namespace Zarvex
