#include "engine/testing/Inspection.h"

#include "engine/app/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/world/Camera.h"

#include <algorithm>
#include <ranges>

namespace Engine {
namespace {

std::vector<SceneObject> InPaintOrder(SceneObject parent)
{
    std::vector<SceneObject> children = parent.Children();
    const auto height = [](const SceneObject& child) { return child.Item() ? child.Item()->z() : 0; };
    if (!std::ranges::is_sorted(children, {}, height))
        std::ranges::stable_sort(children, {}, height);
    return children;
}

void CollectVisible(SceneObject parent, std::vector<SceneObject>& found)
{
    for (const SceneObject& child : InPaintOrder(parent)) {
        // A world is transparent where 3D is not drawn, but its props are still there to tap.
        const bool isSeen = child.Alpha() > 0.05f || static_cast<QObject*>(child)->inherits("QQuick3DViewport");
        if (child.IsActive() && isSeen) {
            found.push_back(child);
            CollectVisible(child, found);
        }
    }
}

/// The item that Qt would give a press to.
QQuickItem* PressTarget(QQuickItem& item, QPointF point)
{
    const auto isInside = [&] { return item.contains(item.mapFromItem(&Stage::Current(), point)); };
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside()))
        return nullptr;

    // Of the children that would take it, the last with the highest z is on top.
    QQuickItem* topChild = nullptr;
    QQuickItem* topTarget = nullptr;
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : std::views::reverse(children)) {
        if (topChild && child->z() <= topChild->z())
            continue;
        if (QQuickItem* target = PressTarget(*child, point)) {
            topChild = child;
            topTarget = target;
        }
    }
    if (topTarget)
        return topTarget;

    // A text asks for presses, but keeps only those on links.
    const bool takesPresses = item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
    // A MouseArea has an "enabled" of its own, which leaves the item enabled.
    return takesPresses && isInside() && item.property("enabled").toBool() ? &item : nullptr;
}

bool Reaches(QPointF point, SceneObject object)
{
    QQuickItem* target = PressTarget(Stage::Current(), point);
    if (QQuickItem* item = object.Item()) {
        const auto* button = qobject_cast<Button*>(target);
        return target && (target == item || item->isAncestorOf(target)) &&
               (!button || (button->IsInteractable() && !button->IsBlocked()));
    }

    const BoxCollider* hit = BoxCollider::Raycast(Camera::Main()->ScreenPointToRay(point));
    return target == Stage::Current().Picker() && hit && hit->Object() == object;
}

} // namespace

std::vector<SceneObject> Inspection::VisibleObjects()
{
    std::vector<SceneObject> found;
    CollectVisible(&Stage::Current(), found);
    return found;
}

std::optional<std::string> Inspection::TextOf(SceneObject object)
{
    if (const TextField* field = object.Get<TextField>())
        return field->Text();
    if (!object.Get<Button>())
        return object.Get<Label>() ? std::optional(object.Get<Label>()->Text()) : std::nullopt;

    for (const Label* label : object.GetAllInChildren<Label>()) {
        if (!label->Text().empty())
            return label->Text();
    }
    return std::string();
}

std::optional<QPointF> Inspection::TapPoint(SceneObject object)
{
    const QRectF rect = ScreenRect(object);
    if (rect.isEmpty())
        return std::nullopt;

    // The middle first, then around it, for something that is partly covered.
    for (const double y : {0.5, 0.2, 0.8}) {
        for (const double x : {0.5, 0.2, 0.8}) {
            const QPointF point = rect.topLeft() + QPointF(rect.width() * x, rect.height() * y);
            if (Reaches(point, object))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace Engine
