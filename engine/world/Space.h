#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

/// Our world has +z pointing away from the player, while Qt and therefore QML have it pointing at the player.
namespace Engine::Space {

/// Converts either way.
inline QVector3D Flip(QVector3D vector)
{
    return {vector.x(), vector.y(), -vector.z()};
}

inline QQuaternion Flip(QQuaternion rotation)
{
    return {rotation.scalar(), -rotation.x(), -rotation.y(), rotation.z()};
}

/// Right at once after any change, without waiting for a drawn frame.
QMatrix4x4 LocalToWorld(QObject* node);

} // namespace Engine::Space
