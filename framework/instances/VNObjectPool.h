#pragma once

#include "framework/VNCore.h"

#include <deque>

namespace VNCore {

/// Marks an object that goes back to a pool instead of being destroyed.
class PoolableObject : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the object under a parent, placed as it was when it was made.
    virtual void Recycle(SceneObject parent = {}, bool worldPositionStays = true);
    /// Hides the object, out of reach of scene loads.
    virtual void Store();

    /// The template whose pool it belongs to.
    const Template* original = nullptr;
    /// True while it is handed out.
    bool activeInstance = true;
    QVector3D defaultPosition;
    QQuaternion defaultRotation;
    QVector3D defaultScale{1, 1, 1};
    Event<> OnRecycle;
    Event<> OnStore;

protected:
    void Awake() override;
};

/// The stored and the handed-out instances of one template. It grows without bound.
class VNObjectPool {
public:
    explicit VNObjectPool(std::string name) : poolName(std::move(name)) {}

    /// The stored instances.
    int Count() const { return int(stored.size()); }
    const std::string& ToString() const { return poolName; }

    /// The instance that has been stored longest, or null.
    PoolableObject* GetInstance(SceneObject parent = {}, bool worldPositionStays = true);
    PoolableObject* GetInstance(QVector3D position, QQuaternion rotation, SceneObject parent = {});
    /// Takes in a new instance, as stored or as handed out.
    void AddInstance(PoolableObject* instance, bool addAndStore);
    void StoreInstance(PoolableObject* instance);
    /// Destroys every instance, also those handed out.
    void Clear();

private:
    std::string poolName;
    std::deque<QPointer<PoolableObject>> stored;
    std::vector<QPointer<PoolableObject>> handedOut;
};

} // namespace VNCore
