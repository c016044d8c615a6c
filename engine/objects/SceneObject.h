#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuaternion>
#include <QQuickItem>
#include <QVector3D>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Behaviour;

/// Which objects a search looks at.
enum class Search { ActiveOnly, IncludeInactive };

/// A handle to a 2D item or a 3D node, which reads as none once that is destroyed. Using none throws.
///
/// An object is active while it and all its ancestors are `visible`; scenes fade things with `opacity`.
/// Its components are its behaviours and, if it is one, the widget itself.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(std::nullptr_t) {}
    /// Takes an item, a node, or a behaviour for the object that carries it.
    SceneObject(QObject* object);

    template <class T>
    SceneObject(const QPointer<T>& object) : SceneObject(object.data())
    {
    }

    /// A new empty item that fills its parent; without a parent it joins the main scene.
    static SceneObject Create(std::string_view name, SceneObject parent = {});

    operator QObject*() const { return visual; }
    /// Null for a 3D node.
    QQuickItem* Item() const { return qobject_cast<QQuickItem*>(visual); }

    std::string Name() const;
    void SetName(std::string_view name) const;

    bool IsActive() const;
    /// For a pass over many objects during which nothing changes: each 3D ancestor is looked at once.
    using ActivityCache = std::unordered_map<const QObject*, bool>;
    bool IsActive(ActivityCache& known) const;
    void SetActive(bool active) const;

    SceneObject Parent() const;
    /// Moves ownership and picture together; none moves the object to the top of the main scene.
    void SetParent(SceneObject parent, bool worldPositionStays = false) const;
    std::vector<SceneObject> Children() const;
    /// The first descendant of that name, or none.
    SceneObject FindChild(std::string_view name) const;
    /// Moves an item among its siblings, and so within a row, column or grid.
    void SetSiblingIndex(int index) const;
    /// Takes the object out of its scene, so that it outlives every load and is drawn above all scenes.
    void KeepAcrossLoads() const;

    /// Destroys the object and all below it at the end of the frame in which the delay (game time) has passed.
    void Destroy(float delay = 0) const;
    /// Must not be called from code that runs on the object's behalf.
    void DestroyImmediate() const;

    /// A node's place in the world, where +z points away from the player; an item's centre on the screen.
    QVector3D Position() const;
    void SetPosition(QVector3D position) const;
    /// For an item, its x and y.
    QVector3D LocalPosition() const;
    void SetLocalPosition(QVector3D position) const;
    QQuaternion Rotation() const;
    QQuaternion LocalRotation() const;
    void SetLocalRotation(QQuaternion rotation) const;
    /// An item has one scale, which is x.
    QVector3D LocalScale() const;
    void SetLocalScale(QVector3D scale) const;
    /// The scale with those of all ancestors multiplied in.
    QVector3D WorldScale() const;

    /// The opacity of the object and all below it.
    float Alpha() const;
    void SetAlpha(float alpha) const;

    /// Reads or writes a property that the object's QML declares for its looks. An unknown name throws.
    QVariant Property(const char* name) const;
    void SetProperty(const char* name, const QVariant& value) const;

    template <class T>
    T* Get() const
    {
        return First<T>(Components(T::staticMetaObject));
    }

    /// Searches this object and all below it, parents first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const
    {
        return First<T>(ComponentsInChildren(T::staticMetaObject, search));
    }

    template <class T>
    std::vector<QPointer<T>> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<QPointer<T>> found;
        for (QObject* component : ComponentsInChildren(T::staticMetaObject, search))
            found.emplace_back(static_cast<T*>(component));
        return found;
    }

    /// Searches this object and its ancestors.
    template <class T>
    T* GetInParent() const
    {
        for (SceneObject object = *this; object; object = object.Parent()) {
            if (T* component = object.Get<T>())
                return component;
        }
        return nullptr;
    }

    /// Adds a behaviour. On an active object it is awake and enabled on return.
    template <class T, class... Args>
    T* Add(Args&&... args) const
    {
        QObject& host = Checked();
        T* behaviour = new T(std::forward<Args>(args)...);
        Attach(host, behaviour);
        return behaviour;
    }

private:
    template <class T>
    static T* First(const std::vector<QObject*>& components)
    {
        return components.empty() ? nullptr : static_cast<T*>(components.front());
    }

    QObject& Checked() const;
    std::vector<QObject*> Components(const QMetaObject& type) const;
    std::vector<QObject*> ComponentsInChildren(const QMetaObject& type, Search search) const;
    static void Attach(QObject& host, Behaviour* behaviour);

    QPointer<QObject> visual;
};

/// An object that is copied into scenes: a `Component` in a scene, or a QML resource.
using Template = QQmlComponent;

/// Copies a template under a parent (none: the main scene). The copy's active behaviours are awake on return.
SceneObject Instantiate(Template* original, SceneObject parent = {}, const QVariantMap& properties = {});

/// Copies a template and yields its first T, or throws when it has none.
template <class T>
T* Instantiate(Template* original, SceneObject parent = {}, const QVariantMap& properties = {})
{
    const SceneObject copy = Instantiate(original, parent, properties);
    if (T* component = copy.GetInChildren<T>(Search::IncludeInactive))
        return component;

    copy.Destroy();
    throw std::logic_error(std::string("The template has no ") + T::staticMetaObject.className());
}

} // namespace Engine
