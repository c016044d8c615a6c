#pragma once

#include "engine/objects/Behaviour.h"

#include <array>
#include <optional>

namespace Engine {

struct Ray {
    QVector3D origin;
    QVector3D direction;
};

/// A box along the world's axes.
struct Bounds {
    QVector3D min;
    QVector3D max;

    QVector3D Size() const { return max - min; }
    QVector3D Center() const { return (min + max) / 2; }
    void Encapsulate(QVector3D point);
    void Encapsulate(const Bounds& other);
};

/// A box on a 3D node. While it is enabled, a press on it calls OnPointerDown of that node's behaviours.
class BoxCollider : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size MEMBER size)
    Q_PROPERTY(QVector3D center MEMBER center)

public:
    QVector3D Size() const { return size; }
    void SetSize(QVector3D value) { size = value; }

    std::array<QVector3D, 8> Corners() const;
    Bounds WorldBounds() const;

    /// The nearest enabled collider that the ray meets, or null.
    static BoxCollider* Raycast(const Ray& ray);

private:
    Bounds LocalBounds() const;
    std::optional<float> DistanceAlong(const Ray& ray) const;

    QVector3D size{1, 1, 1};
    QVector3D center;
};

} // namespace Engine
