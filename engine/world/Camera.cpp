/*
 * Converts between world points and positions on the stage. Both directions pass through the
 * camera's local space, where +z is ahead, and through a unit square from -1 to 1 that HalfExtents
 * scales to what is seen.
 */
#include "engine/world/Camera.h"

#include "engine/app/Stage.h"
#include "engine/world/Space.h"

#include <QtMath>

namespace Engine {

// The camera must sit inside a QQuickItem, as the result is dereferenced unchecked.
QQuickItem& Camera::View() const
{
    return *Object().GetInParent<QQuickItem>();
}

bool Camera::IsOrthographic() const
{
    return parent()->inherits("QQuick3DOrthographicCamera");
}

float Camera::OrthographicSize() const
{
    return HalfExtents().y();
}

void Camera::SetOrthographicSize(float size)
{
    // Inverse of HalfExtents: a view 600 high and a size of 3 give a magnification of 100, and 300
    // / 100 is 3 again.
    const double magnification = View().height() / 2 / size;
    Object().SetProperty("horizontalMagnification", magnification);
    Object().SetProperty("verticalMagnification", magnification);
}

QVector2D Camera::HalfExtents() const
{
    const QVector2D viewSize(float(View().width()), float(View().height()));
    if (IsOrthographic()) {
        return viewSize / 2 /
               QVector2D(parent()->property("horizontalMagnification").toFloat(),
                         parent()->property("verticalMagnification").toFloat());
    }

    const bool isHorizontal = parent()->property("fieldOfViewOrientation").toInt() != 0;
    const float tangent = std::tan(qDegreesToRadians(parent()->property("fieldOfView").toFloat()) / 2);
    // The axis that the angle applies to gets the tangent itself, the other is scaled by the
    // aspect: 800 by 600 with a vertical 90 degrees gives about 1.33 by 1.
    return viewSize * tangent / (isHorizontal ? viewSize.x() : viewSize.y());
}

QVector3D Camera::WorldToScreenPoint(QVector3D point) const
{
    const QVector3D local = Space::LocalToWorld(Object()).inverted().map(point);
    const QVector2D unit = local.toVector2D() / HalfExtents() / (IsOrthographic() ? 1 : local.z());
    // Item coordinates grow downwards, so y is mirrored.
    const QPointF inView((1 + unit.x()) / 2 * View().width(), (1 - unit.y()) / 2 * View().height());
    return {QVector2D(View().mapToItem(&Stage::Current(), inView)), local.z()};
}

Ray Camera::ScreenPointToRay(QPointF point) const
{
    const QPointF inView = View().mapFromItem(&Stage::Current(), point);
    const QVector2D unit(float(inView.x() / View().width() * 2 - 1), float(1 - inView.y() / View().height() * 2));
    const QVector2D offset = unit * HalfExtents();
    // Orthographic rays run parallel from different origins, while perspective rays fan out from
    // the camera's own position.
    const Ray local = IsOrthographic() ? Ray{{offset, 0}, {0, 0, 1}} : Ray{{}, {offset, 1}};

    const QMatrix4x4 toWorld = Space::LocalToWorld(Object());
    return {toWorld.map(local.origin), toWorld.mapVector(local.direction).normalized()};
}

} // namespace Engine
