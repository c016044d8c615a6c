/*
 * Composes a node's matrix anew on each call, recursing through its parents until there is none or
 * an item is reached.
 */
#include "engine/world/Space.h"

#include "engine/objects/SceneObject.h"

namespace Engine {

QMatrix4x4 Space::LocalToWorld(QObject* node)
{
    const SceneObject object = node;
    if (!object || object.Item())
        return {};

    QMatrix4x4 matrix = LocalToWorld(object.Parent());
    matrix.translate(object.LocalPosition());
    matrix.rotate(object.LocalRotation());
    matrix.scale(object.LocalScale());
    // Applied to a point first, so that scaling and rotation happen about the pivot.
    matrix.translate(-Flip(node->property("pivot").value<QVector3D>()));
    return matrix;
}

} // namespace Engine
