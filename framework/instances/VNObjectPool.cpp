/*
 * Moves the instances of one template between a queue of stored ones and a list of those handed
 * out. GetInstance takes from the front of the queue and StoreInstance appends at its back, each
 * setting activeInstance to match. Both lists hold QPointers, which turn null when an object is
 * destroyed elsewhere.
 */
#include "framework/instances/VNObjectPool.h"

#include "framework/logging/VNDebug.h"

namespace VNCore {

void PoolableObject::Awake()
{
    defaultPosition = Object().LocalPosition();
    defaultRotation = Object().LocalRotation();
    defaultScale = Object().LocalScale();
}

void PoolableObject::Recycle(SceneObject parent, bool worldPositionStays)
{
    const SceneObject object = Object();
    // The parent comes first because the local values below count from it; they replace whatever
    // pose SetParent left.
    object.SetParent(parent, worldPositionStays);
    object.SetLocalPosition(defaultPosition);
    object.SetLocalRotation(defaultRotation);
    object.SetLocalScale(defaultScale);
    object.SetActive(true);
}

void PoolableObject::Store()
{
    Object().SetActive(false);
    Object().KeepAcrossLoads();
}

PoolableObject* VNObjectPool::GetInstance(SceneObject parent, bool worldPositionStays)
{
    if (stored.empty())
        return nullptr;

    PoolableObject* instance = stored.front();
    stored.pop_front();
    VNDebug::Assert(instance != nullptr);
    // The entry is already popped, so a dead one costs a single call and the next call tries the
    // one behind it.
    if (!instance || instance->activeInstance)
        return nullptr;

    AddInstance(instance, false);
    instance->Recycle(parent, worldPositionStays);
    instance->OnRecycle.Raise();
    return instance;
}

PoolableObject* VNObjectPool::GetInstance(QVector3D position, QQuaternion rotation, SceneObject parent)
{
    PoolableObject* instance = GetInstance(parent, true);
    if (instance) {
        instance->Object().SetLocalPosition(position);
        instance->Object().SetLocalRotation(rotation);
    }
    return instance;
}

void VNObjectPool::AddInstance(PoolableObject* instance, bool addAndStore)
{
    if (addAndStore)
        return StoreInstance(instance);

    instance->activeInstance = true;
    std::erase(handedOut, nullptr);
    handedOut.emplace_back(instance);
}

void VNObjectPool::StoreInstance(PoolableObject* instance)
{
    instance->activeInstance = false;
    instance->OnStore.Raise();
    instance->Store();
    // Storing an object twice leaves one entry, so it comes out once.
    if (std::ranges::count(stored, QPointer(instance)) == 0)
        stored.emplace_back(instance);
    std::erase(handedOut, instance);
}

void VNObjectPool::Clear()
{
    // The list is emptied before the first Destroy, so nothing that runs during it finds these
    // entries.
    for (const SceneObject object : std::exchange(stored, {}))
        object.Destroy();
    for (const SceneObject object : std::exchange(handedOut, {}))
        object.Destroy();
}

} // namespace VNCore
