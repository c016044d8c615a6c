#pragma once

#include "engine/core/Owner.h"
#include "engine/objects/SceneObject.h"

#include <QObject>
#include <QQmlParserStatus>

namespace Engine {

/// Logic on a scene object, declared as its child in QML or added with SceneObject::Add.
///
/// Awake comes once, when the object is first active, and is followed by OnEnable; Start comes once, before the first
/// Update. OnDestroy comes only after an Awake. An exception ends nothing but the callback that threw it.
/// The engine must destroy what carries a behaviour, so none belongs inside a Repeater, a view's delegate or a Loader.
class Behaviour : public QObject, public QQmlParserStatus, public Owner {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("Only the base of behaviours")
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    Behaviour();
    ~Behaviour() override;

    /// The object that carries this behaviour.
    SceneObject Object() const { return parent(); }

    /// Another component of the same object, or null.
    template <class T>
    T* Get() const
    {
        return Object().Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && Object().IsActive(); }

    /// Destroys this behaviour alone, at the end of the frame.
    void DestroyBehaviour();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    /// The pointer went down on this object's collider.
    virtual void OnPointerDown() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;

    enum class Phase { Building, Built, Awake, Started, Destroyed };

    void classBegin() final {}
    void componentComplete() final { lifePhase = Phase::Built; }

    Phase lifePhase = Phase::Building;
    bool enabled = true;
    /// Between OnEnable and OnDisable.
    bool isLive = false;
};

namespace Detail {
std::vector<Behaviour*> FindBehaviours(const QMetaObject& type);
}

/// Every T on an active object, in all scenes and in the order of creation.
template <class T>
std::vector<QPointer<T>> FindAll()
{
    std::vector<QPointer<T>> found;
    for (Behaviour* behaviour : Detail::FindBehaviours(T::staticMetaObject))
        found.emplace_back(static_cast<T*>(behaviour));
    return found;
}

/// The first T on an active object, or null.
template <class T>
T* Find()
{
    const auto found = Detail::FindBehaviours(T::staticMetaObject);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

} // namespace Engine
