/*
 * Gives 2D items and 3D nodes one set of operations, choosing the Qt Quick or the Qt Quick 3D way
 * at each call by whether the object casts to a QQuickItem. Most calls reach the object through a
 * check that throws once it is destroyed, while asking for activity then answers false.
 * Reparenting moves QObject ownership along with the visual parent. Changes that behaviours must
 * hear of, such as activation, a new parent or an added behaviour, are made first and then handed
 * to Lifecycle.
 */
#include "engine/objects/SceneObject.h"

#include "engine/app/Stage.h"
#include "engine/objects/Group.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Space.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuick3DObject>

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

/// The node that 3D children of this object hang from; a 3D view keeps them under a hidden root.
QQuick3DObject* NodeHost(QObject* object)
{
    // A node hosts its own children. For any other object but a 3D view the result is null, which
    // lets Children skip its node half.
    if (auto* node = qobject_cast<QQuick3DObject*>(object))
        return node;
    return object->inherits("QQuick3DViewport")
               ? qobject_cast<QQuick3DObject*>(object->property("scene").value<QObject*>())
               : nullptr;
}

// Sets both parents, since the QObject parent decides who deletes the object and the visual parent
// where it is drawn.
void Hang(QObject* object, SceneObject parent)
{
    QObject* host = parent ? parent : Scenes::Main();
    object->setParent(host);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(qobject_cast<QQuickItem*>(host));
    else if (auto* node = qobject_cast<QQuick3DObject*>(object))
        node->setParentItem(NodeHost(host));
}

// Goes through QQmlProperty because QObject::setProperty would quietly create a dynamic property
// for a misspelt name instead of failing.
QQmlProperty Declared(QObject& object, const char* name)
{
    QQmlProperty property(&object, QString::fromLatin1(name));
    if (!property.isValid())
        throw std::logic_error(fmt::format("\"{}\" has no property {}", object.objectName().toStdString(), name));
    return property;
}

} // namespace

// A behaviour is a QObject child of its carrier, so one that has no parent yet gives a handle to
// none.
SceneObject::SceneObject(QObject* object) : visual(qobject_cast<Behaviour*>(object) ? object->parent() : object) {}

SceneObject SceneObject::Create(std::string_view name, SceneObject parent)
{
    const SceneObject object = new Group;
    object.SetName(name);
    Hang(object, parent);
    return object;
}

QObject& SceneObject::Checked() const
{
    if (!visual)
        throw std::logic_error("The scene object is missing or has been destroyed");
    return *visual;
}

std::string SceneObject::Name() const
{
    return Checked().objectName().toStdString();
}

void SceneObject::SetName(std::string_view name) const
{
    Checked().setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

bool SceneObject::IsActive() const
{
    if (!visual)
        return false;
    // QQuickItem::isVisible already takes the item's ancestors into account. A node's flag covers
    // itself alone, so nodes climb until they reach an item, or none, which counts as inactive.
    if (const QQuickItem* item = Item())
        return item->isVisible();
    return visual->property("visible").toBool() && Parent().IsActive();
}

bool SceneObject::IsActive(ActivityCache& known) const
{
    if (!visual || Item())
        return IsActive();
    // Inactive results are remembered as well. With two nodes under one parent, the second finds
    // the parent's entry and climbs no further.
    if (const auto found = known.find(visual); found != known.end())
        return found->second;
    const bool active = visual->property("visible").toBool() && Parent().IsActive(known);
    known.emplace(visual, active);
    return active;
}

void SceneObject::SetActive(bool active) const
{
    // Compares effective activity, not the flag: showing a child of a hidden parent changes its
    // flag but leaves it inactive, so its behaviours hear nothing.
    const bool wasActive = IsActive();
    SetProperty("visible", active);
    if (IsActive() != wasActive)
        Lifecycle::Refresh(*this);
}

SceneObject SceneObject::Parent() const
{
    if (const QQuickItem* item = Item())
        return item->parentItem();

    const auto* node = qobject_cast<QQuick3DObject*>(&Checked());
    QQuick3DObject* parent = node ? node->parentItem() : nullptr;
    // A node directly under a 3D view hangs from the hidden root. Its QObject parent, set by Hang,
    // is the view itself, so climbing continues from there into the 2D items.
    return parent && !parent->inherits("QQuick3DSceneRootNode") ? parent : visual->parent();
}

void SceneObject::SetParent(SceneObject parent, bool worldPositionStays) const
{
    // Must be read before the move, because it depends on the old ancestors. It also throws for a
    // destroyed object before Hang could touch it.
    const QVector3D position = Position();
    Hang(visual, parent);
    if (worldPositionStays)
        SetPosition(position);
    Lifecycle::NotifyParentChanged(*this);
}

std::vector<SceneObject> SceneObject::Children() const
{
    std::vector<SceneObject> children;
    if (const QQuickItem* item = Item()) {
        for (QQuickItem* child : item->childItems())
            children.emplace_back(child);
    }
    // A 3D view can have both kinds of children, items first. The filter below leaves out 3D
    // objects that are not nodes, such as materials.
    if (const QQuick3DObject* host = NodeHost(&Checked())) {
        for (QQuick3DObject* child : host->childItems()) {
            if (child->inherits("QQuick3DNode"))
                children.emplace_back(child);
        }
    }
    return children;
}

SceneObject SceneObject::FindChild(std::string_view name) const
{
    // Goes depth first: with children "a" (holding an "x") and "x", the "x" inside "a" is found
    // before the direct child.
    for (const SceneObject& child : Children()) {
        if (const SceneObject found = child.Name() == name ? child : child.FindChild(name))
            return found;
    }
    return {};
}

void SceneObject::SetSiblingIndex(int index) const
{
    auto* item = qobject_cast<QQuickItem*>(&Checked());
    if (!item || !item->parentItem())
        return;

    QList<QQuickItem*> siblings = item->parentItem()->childItems();
    // With the item itself out of the list, the index is its final place: moving A to 1 in A, B, C
    // leaves B, C and stacks A before C, giving B, A, C. An index past the end puts it last.
    siblings.removeOne(item);
    if (index < siblings.size())
        item->stackBefore(siblings[std::max(index, 0)]);
    else if (!siblings.isEmpty())
        item->stackAfter(siblings.last());
}

void SceneObject::KeepAcrossLoads() const
{
    SetParent(Stage::Current().KeptObjects());
}

void SceneObject::Destroy(float delay) const
{
    Lifecycle::DestroyLater(visual, delay);
}

void SceneObject::DestroyImmediate() const
{
    Lifecycle::DestroyNow(visual);
}

QVector3D SceneObject::Position() const
{
    if (const QQuickItem* item = Item())
        return QVector3D(item->mapToItem(&Stage::Current(), item->boundingRect().center()));
    return Space::LocalToWorld(&Checked()).map(QVector3D());
}

void SceneObject::SetPosition(QVector3D position) const
{
    if (QQuickItem* item = Item()) {
        // Reverses Position, which reports the centre, while an item is placed by its top left
        // corner. A 100 by 40 item to be centred on (200, 100) in its parent is put at (150, 80).
        const QPointF centre = Stage::Current().mapToItem(item->parentItem(), position.toPointF());
        item->setPosition(centre - item->boundingRect().center());
    } else {
        SetLocalPosition(Space::LocalToWorld(Parent()).inverted().map(position));
    }
}

QVector3D SceneObject::LocalPosition() const
{
    return Item() ? QVector3D(Item()->position()) : Space::Flip(Checked().property("position").value<QVector3D>());
}

void SceneObject::SetLocalPosition(QVector3D position) const
{
    if (QQuickItem* item = Item())
        item->setPosition(position.toPointF());
    else
        Checked().setProperty("position", Space::Flip(position));
}

QQuaternion SceneObject::Rotation() const
{
    const SceneObject parent = Parent();
    // The order matters, as quaternion products do not commute: the local rotation applies first,
    // then the parent's.
    return parent ? parent.Rotation() * LocalRotation() : LocalRotation();
}

QQuaternion SceneObject::LocalRotation() const
{
    return Item() ? QQuaternion::fromAxisAndAngle(0, 0, 1, float(Item()->rotation()))
                  : Space::Flip(Checked().property("rotation").value<QQuaternion>());
}

void SceneObject::SetLocalRotation(QQuaternion rotation) const
{
    if (QQuickItem* item = Item())
        item->setRotation(rotation.toEulerAngles().z());
    else
        Checked().setProperty("rotation", Space::Flip(rotation));
}

QVector3D SceneObject::LocalScale() const
{
    return Item() ? QVector3D(1, 1, 1) * float(Item()->scale()) : Checked().property("scale").value<QVector3D>();
}

void SceneObject::SetLocalScale(QVector3D scale) const
{
    if (QQuickItem* item = Item())
        item->setScale(scale.x());
    else
        Checked().setProperty("scale", scale);
}

QVector3D SceneObject::WorldScale() const
{
    // The stage's scale is the window's zoom, and a 3D view's does not reach into its world.
    const SceneObject parent = Parent();
    // Multiplying stops where nodes meet items. A node scaled 2 inside one scaled 3 gives 6,
    // whatever the scale of the view around them.
    const bool inherits = parent && parent != &Stage::Current() && bool(parent.Item()) == bool(Item());
    return inherits ? parent.WorldScale() * LocalScale() : LocalScale();
}

float SceneObject::Alpha() const
{
    return Checked().property("opacity").toFloat();
}

void SceneObject::SetAlpha(float alpha) const
{
    SetProperty("opacity", std::clamp(alpha, 0.0f, 1.0f));
}

QVariant SceneObject::Property(const char* name) const
{
    return Declared(Checked(), name).read();
}

void SceneObject::SetProperty(const char* name, const QVariant& value) const
{
    if (!Declared(Checked(), name).write(value))
        throw std::logic_error(fmt::format("The property {} of \"{}\" does not take that value", name, Name()));
}

std::vector<QObject*> SceneObject::Components(const QMetaObject& type) const
{
    std::vector<QObject*> found;
    // The object itself may be the wanted widget. Its QObject children also include the objects
    // hung below it, so only behaviours among them count as its components.
    if (type.cast(&Checked()))
        found.push_back(visual);
    for (QObject* child : visual->children()) {
        if (type.cast(child) && qobject_cast<Behaviour*>(child))
            found.push_back(child);
    }
    return found;
}

std::vector<QObject*> SceneObject::ComponentsInChildren(const QMetaObject& type, Search search) const
{
    std::vector<QObject*> found = Components(type);
    // The starting object is searched even when inactive. An inactive child is skipped with its
    // whole subtree, since nothing below it can be active.
    for (const SceneObject& child : Children()) {
        if (search == Search::IncludeInactive || child.IsActive())
            std::ranges::copy(child.ComponentsInChildren(type, search), std::back_inserter(found));
    }
    return found;
}

void SceneObject::Attach(QObject& host, Behaviour* behaviour)
{
    // Has to come before Adopt, as a handle made from the behaviour finds the carrier through this
    // parent.
    behaviour->setParent(&host);
    Lifecycle::Adopt(*behaviour);
}

SceneObject Instantiate(Template* original, SceneObject parent, const QVariantMap& properties)
{
    // Hanging happens inside Copy, so bindings already see the parent when they run. Refresh waits
    // until the whole copy exists, so no behaviour wakes in a half-built tree.
    const SceneObject copy = Lifecycle::Copy(original, properties, [&](QObject* root) { Hang(root, parent); });
    Lifecycle::Refresh(copy);
    return copy;
}

} // namespace Engine
