/*
 * Finds the stage rectangle of an item directly, and that of a 3D node by projecting its
 * collider's corners through the main camera.
 */
#include "engine/world/ScreenRect.h"

#include "engine/app/Stage.h"
#include "engine/world/Camera.h"

#include <QPolygonF>

namespace Engine {

QRectF ScreenRect(SceneObject object)
{
    if (const QQuickItem* item = object.Item())
        return item->mapRectToItem(&Stage::Current(), item->boundingRect());

    const BoxCollider* collider = object.Get<BoxCollider>();
    const Camera* camera = Camera::Main();
    if (!collider || !camera)
        return {};

    // All eight corners are needed, because rotation and perspective decide which of them end up
    // outermost.
    QPolygonF outline;
    for (const QVector3D corner : collider->Corners())
        outline << camera->WorldToScreenPoint(corner).toPointF();
    return outline.boundingRect();
}

} // namespace Engine
