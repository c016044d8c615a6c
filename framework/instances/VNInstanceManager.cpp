/*
 * Hands out scene objects from pools, one per template listed in the configuration resources, and
 * falls back to plain creation and destruction for other templates. Each pooled instance remembers
 * its template, which is how Destroy finds the pool to return it to. The manager also lists the
 * objects kept across scene loads, so that Shutdown can remove them. The pools are built by
 * Initialize, and Reset empties and builds them again.
 */
#include "framework/instances/VNInstanceManager.h"

#include "engine/core/RunState.h"
#include "engine/device/Resources.h"
#include "framework/storage/ObjectJson.h"
#include "framework/utilities/Utils.h"

namespace VNCore {
namespace {

// "init" instances are created when the pool is built. "max" is the target of a prewarm without a
// number; it does not limit Instantiate, which creates another instance when none is available.
struct VNInstanceManagerConfigEntry {
    static void Members(auto& self, auto member)
    {
        member("template", self.templatePath);
        member("max", self.max);
        member("init", self.init);
    }

    std::string templatePath;
    int max = 0;
    int init = 0;
};

struct VNInstanceManagerConfig {
    static void Members(auto& self, auto member) { member("entries", self.entries); }

    std::vector<VNInstanceManagerConfigEntry> entries;
};

PoolableObject* NewInstance(Template* original, SceneObject parent)
{
    const SceneObject copy = Instantiate(original, parent);
    PoolableObject* instance = copy.Get<PoolableObject>();
    // A template may bring its own PoolableObject, so one is added only where it is absent.
    if (!instance)
        instance = copy.Add<PoolableObject>();
    // TryStore looks the pool up by this pointer; without it the object would be destroyed instead
    // of stored.
    instance->original = original;
    return instance;
}

} // namespace

std::shared_ptr<VNInstanceManager> VNInstanceManager::Instance()
{
    auto& instance = RunState<std::shared_ptr<VNInstanceManager>>();
    if (!instance) {
        // The pointer is stored before Initialize runs, so that a call to Instance during
        // prewarming finds this manager instead of creating a second one.
        instance = std::make_shared<VNInstanceManager>();
        instance->Initialize();
    }
    return instance;
}

void VNInstanceManager::Initialize()
{
    // Without pools, Instantiate passes each request on to the engine.
    if (Utils::IsRunningUnitTests())
        return;

    const std::vector<std::string> configs = Resources::List("VNInstanceManager");
    if (configs.empty())
        VNDebug::LogWarning("Could not find default config! Will not pool anything");
    for (const std::string& path : configs)
        BuildPools(path);
}

void VNInstanceManager::BuildPools(const std::string& configPath)
{
    VNDebug::Log("initializing pool: " + std::filesystem::path(configPath).filename().string());
    const auto config = FromJson<VNInstanceManagerConfig>(Resources::LoadJson(configPath).value_or(Json()));
    for (const VNInstanceManagerConfigEntry& entry : config.entries) {
        Template* original = Resources::LoadTemplate(entry.templatePath);
        // A bad path costs only its own entry; those after it are still pooled.
        if (!original) {
            VNDebug::LogError("There is no template to pool at " + entry.templatePath);
            continue;
        }
        if (!pools.emplace(original, Pool{VNObjectPool(entry.templatePath), entry.max}).second)
            return;
        PrewarmPool(original, entry.init);
    }
}

void VNInstanceManager::Shutdown()
{
    // The order matters: DestroyAll may return kept objects to their pools, so the pools must
    // still exist then and be emptied afterwards.
    DestroyAll();
    ClearAllPools();
    pools.clear();
}

void VNInstanceManager::Reset()
{
    Shutdown();
    Initialize();
}

SceneObject VNInstanceManager::Instantiate(Template* original, SceneObject parent, bool worldPositionStays)
{
    Pool* pool = FindPool(original);
    if (!pool)
        return Engine::Instantiate(original, parent);

    PoolableObject* instance = pool->instances.GetInstance(parent, worldPositionStays);
    if (!instance) {
        instance = NewInstance(original, parent);
        // False, as this instance goes straight to the caller; PrewarmPool passes true for those
        // that wait in the pool.
        pool->instances.AddInstance(instance, false);
    }
    return instance;
}

SceneObject VNInstanceManager::Instantiate(Template* original, QVector3D position, QQuaternion rotation,
                                           SceneObject parent)
{
    const SceneObject object = Instantiate(original, parent, true);
    // Set after the object has its parent, so both values are relative to it. This also overwrites
    // the pose a reused instance had before.
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    return object;
}

void VNInstanceManager::Destroy(SceneObject object)
{
    // A pooled object lives on after this call, so a reference kept by the caller may later show
    // the object in its next use.
    if (!TryStore(object))
        object.Destroy();
}

void VNInstanceManager::DestroyImmediate(SceneObject object)
{
    if (!TryStore(object))
        object.DestroyImmediate();
}

bool VNInstanceManager::TryStore(SceneObject object)
{
    PoolableObject* instance = object ? object.Get<PoolableObject>() : nullptr;
    Pool* pool = instance ? FindPool(instance->original) : nullptr;
    if (pool)
        pool->instances.StoreInstance(instance);
    return pool != nullptr;
}

void VNInstanceManager::DontDestroyOnLoad(SceneObject object)
{
    if (Utils::IsRunningUnitTests())
        return;

    object.KeepAcrossLoads();
    // Drops objects that are gone and any earlier entry for this one, so that it is listed once,
    // at its latest position.
    std::erase_if(dontDestroyOnLoadObjects, [&](const SceneObject& kept) { return !kept || kept == object; });
    dontDestroyOnLoadObjects.push_back(object);
}

void VNInstanceManager::DestroyAll()
{
    // Empties the member before the walk, so that an object registered during the destruction does
    // not change the list being walked.
    const std::vector<SceneObject> kept = std::exchange(dontDestroyOnLoadObjects, {});
    // The object registered last goes first.
    std::for_each(kept.rbegin(), kept.rend(), [this](const SceneObject& object) { Destroy(object); });
}

void VNInstanceManager::PrewarmPool(Template* original, std::optional<int> numberOfInstances)
{
    Pool* pool = FindPool(original);
    if (!pool)
        return VNDebug::LogError("Can not prewarm a pool that is not defined on the config");

    // Tops the pool up: with a count of 3 and a request for 5, two are added, and from 5 on none.
    while (pool->instances.Count() < numberOfInstances.value_or(pool->max))
        pool->instances.AddInstance(NewInstance(original, {}), true);
}

void VNInstanceManager::ClearPool(Template* original)
{
    Pool* pool = FindPool(original);
    if (!pool)
        return VNDebug::LogError("Can not clear a pool that is not defined on the config");
    // The pool itself stays registered, so the template is still pooled afterwards.
    pool->instances.Clear();
}

void VNInstanceManager::ClearAllPools()
{
    for (auto& [original, pool] : pools)
        pool.instances.Clear();
}

VNInstanceManager::Pool* VNInstanceManager::FindPool(const Template* original)
{
    const auto found = pools.find(original);
    // Null means that the template is not pooled. Instantiate and TryStore take that as normal,
    // while PrewarmPool and ClearPool log an error.
    return found == pools.end() ? nullptr : &found->second;
}

} // namespace VNCore
