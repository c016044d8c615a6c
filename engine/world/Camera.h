#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/world/BoxCollider.h"

namespace Engine {

/// Declared inside the PerspectiveCamera or OrthographicCamera of a World, to convert between world and screen.
class Camera : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null when no world is shown.
    static Camera* Main() { return Find<Camera>(); }

    bool IsOrthographic() const;
    /// Half the height of what an orthographic camera sees, in world units.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    /// The z of the result is the distance in front of the camera.
    QVector3D WorldToScreenPoint(QVector3D point) const;
    Ray ScreenPointToRay(QPointF point) const;

private:
    QQuickItem& View() const;
    /// Half of what is seen: at any distance when orthographic, else at distance 1.
    QVector2D HalfExtents() const;
};

} // namespace Engine
