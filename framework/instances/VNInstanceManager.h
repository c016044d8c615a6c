#pragma once

#include "framework/instances/VNObjectPool.h"
#include "framework/logging/VNDebug.h"

#include <map>

namespace VNCore {

/// Creates and destroys objects from templates, and remembers those kept across scene loads for VNAppCore::Shutdown.
///
/// It reuses the instances of the templates that the resources of the folder "VNInstanceManager" list:
/// `{"entries": [{"template": "Effects/Coin", "max": 20, "init": 5}]}`.
class VNInstanceManager {
public:
    /// Created and initialised on first use.
    static std::shared_ptr<VNInstanceManager> Instance();

    /// Builds the pools.
    void Initialize();
    /// Destroys the kept objects and the pools.
    void Shutdown();
    void Reset();

    SceneObject Instantiate(Template* original, SceneObject parent = {}, bool worldPositionStays = false);
    SceneObject Instantiate(Template* original, QVector3D position, QQuaternion rotation, SceneObject parent = {});

    /// Logs an error and yields null when the new object has no T.
    template <class T>
    T* InstantiateAs(Template* original, SceneObject parent = {}, bool worldPositionStays = false)
    {
        T* component = Instantiate(original, parent, worldPositionStays).template Get<T>();
        VNDebug::Assert(component != nullptr, "Can not get a component from the specified type");
        return component;
    }

    /// These store a pooled object in place of destroying it.
    void Destroy(SceneObject object);
    void DestroyImmediate(SceneObject object);

    void DontDestroyOnLoad(SceneObject object);
    /// Destroys what was kept through DontDestroyOnLoad, the latest first.
    void DestroyAll();

    /// Fills a pool up to that many stored instances, or else to its "max".
    void PrewarmPool(Template* original, std::optional<int> numberOfInstances = std::nullopt);
    void ClearPool(Template* original);
    void ClearAllPools();

private:
    struct Pool {
        VNObjectPool instances;
        int max;
    };

    void BuildPools(const std::string& configPath);
    Pool* FindPool(const Template* original);
    bool TryStore(SceneObject object);

    std::map<const Template*, Pool> pools;
    std::vector<SceneObject> dontDestroyOnLoadObjects;
};

} // namespace VNCore
