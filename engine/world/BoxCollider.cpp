/*
 * Places a collider's box in the world and finds which box a ray meets first. Corners maps the
 * local box outwards through Space::LocalToWorld, and WorldBounds wraps the result. DistanceAlong
 * goes the other way and brings the ray into the box's space, where the faces lie along the axes,
 * and Raycast compares the distances.
 */
#include "engine/world/BoxCollider.h"

#include "engine/world/Space.h"

#include <algorithm>
#include <limits>

namespace Engine {

void Bounds::Encapsulate(QVector3D point)
{
    for (int axis = 0; axis < 3; ++axis) {
        min[axis] = std::min(min[axis], point[axis]);
        max[axis] = std::max(max[axis], point[axis]);
    }
}

void Bounds::Encapsulate(const Bounds& other)
{
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds BoxCollider::LocalBounds() const
{
    // Only the center needs flipping, as the size extends equally to both sides.
    return {Space::Flip(center) - size / 2, Space::Flip(center) + size / 2};
}

std::array<QVector3D, 8> BoxCollider::Corners() const
{
    const QMatrix4x4 toWorld = Space::LocalToWorld(Object());
    const auto [min, max] = LocalBounds();
    std::array<QVector3D, 8> corners;
    // Bits 0, 1 and 2 of i choose max over min for x, y and z, so 5 gives max x, min y and max z.
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = toWorld.map(QVector3D((i & 1 ? max : min).x(), (i & 2 ? max : min).y(), (i & 4 ? max : min).z()));
    return corners;
}

Bounds BoxCollider::WorldBounds() const
{
    const auto corners = Corners();
    // Starts at a real corner, since a default Bounds would pull in the world's origin.
    Bounds bounds{corners.front(), corners.front()};
    for (const QVector3D corner : corners)
        bounds.Encapsulate(corner);
    return bounds;
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const
{
    bool hasVolume = false;
    const QMatrix4x4 toLocal = Space::LocalToWorld(Object()).inverted(&hasVolume);
    if (!hasVolume)
        return std::nullopt;

    const QVector3D origin = toLocal.map(ray.origin);
    // Not normalised, so that distances stay in units of the world ray and compare between
    // colliders of different scale.
    const QVector3D direction = toLocal.mapVector(ray.direction);
    const auto [min, max] = LocalBounds();

    // The ray is inside the box where it is between the two faces of every axis.
    float entry = 0;
    // With entry starting at 0, a box behind the origin is missed and an origin inside the box
    // gives 0.
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // From -5 with direction 1, faces at -0.5 and 0.5 give 4.5 and 5.5. A negative direction
        // swaps the two, hence the min and max below.
        const float toMin = (min[axis] - origin[axis]) / direction[axis];
        const float toMax = (max[axis] - origin[axis]) / direction[axis];
        entry = std::max(entry, std::min(toMin, toMax));
        exit = std::min(exit, std::max(toMin, toMax));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

BoxCollider* BoxCollider::Raycast(const Ray& ray)
{
    BoxCollider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (BoxCollider* collider : FindAll<BoxCollider>()) {
        const auto distance = collider->IsEnabled() ? collider->DistanceAlong(ray) : std::nullopt;
        if (distance && *distance < nearestDistance) {
            nearest = collider;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

} // namespace Engine
