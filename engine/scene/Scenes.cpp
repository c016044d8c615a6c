/*
 * Queues loads and unloads of scenes and carries them out when RunOperations is called. The
 * callers get a SceneOperation that shares its promise and its permission to activate with the
 * queued entry, so they can hold it back or wait for it. The queue, the loaded scenes and the main
 * scene live in one table of the run state, which is reached through Table().
 */
#include "engine/scene/Scenes.h"

#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/device/Resources.h"
#include "engine/device/Settings.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

struct Operation {
    std::string name;
    /// None unloads.
    std::optional<LoadSceneMode> mode;
    Promise<> done;
    // Shared with the caller's SceneOperation, so a change made there after queuing still counts
    // here.
    std::shared_ptr<bool> isActivationAllowed = std::make_shared<bool>(true);
};

struct SceneTable {
    std::vector<Operation> pending;
    std::vector<SceneObject> loaded;
    SceneObject main;
    Event<const std::string&> loadedEvent;
    Event<const std::string&> unloadedEvent;
};

SceneTable& Table()
{
    SceneTable& table = RunState<SceneTable>();
    // Scenes can be destroyed without Unload, so dead handles are dropped on every access. No
    // iterator into loaded may be kept across another call of Table().
    std::erase_if(table.loaded, [](const SceneObject& scene) { return !scene; });
    return table;
}

SceneOperation Enqueue(std::string_view name, std::optional<LoadSceneMode> mode)
{
    // The stem turns "scenes/Depot.qml" into "Depot", and it also cuts a plain name at its last
    // dot.
    const Operation operation{.name = std::filesystem::path(name).stem().string(), .mode = mode};
    Table().pending.push_back(operation);
    return {operation.done, operation.isActivationAllowed};
}

SceneObject FindLoaded(std::string_view name)
{
    const auto& loaded = Table().loaded;
    const auto found = std::ranges::find(loaded, name, &SceneObject::Name);
    return found == loaded.end() ? SceneObject() : *found;
}

void Unload(SceneObject scene)
{
    if (!scene)
        return;
    // Copied first, because the handlers are told the name after the scene is gone.
    const std::string name = scene.Name();
    scene.DestroyImmediate();
    RunLogged([&] { Scenes::Unloaded().Raise(name); });
}

void Activate(const std::string& name, LoadSceneMode mode)
{
    Template* file = Resources::LoadScene(name);
    if (!file)
        throw std::runtime_error(fmt::format("There is no scene \"{}\"", name));

    // Built before the old scenes go, so that a broken file leaves them in place; it wakes only afterwards.
    const SceneObject scene = Lifecycle::Copy(file, {}, [](QObject* root) {
        root->setParent(&Stage::Current());
        if (auto* item = qobject_cast<Scene*>(root))
            item->setParentItem(&Stage::Current());
    });
    scene.SetName(name);

    if (mode == LoadSceneMode::Single) {
        const SceneObject oldMain = std::exchange(Table().main, scene);
        // Iterates over a copy, since each Unload runs handlers that may call Table() and so
        // shrink the list. The new scene is not in it yet and survives.
        for (const SceneObject& old : std::vector(Table().loaded))
            Unload(old);
        // The old main may be the plain Group that Main() made, which is not in loaded and so was
        // missed by the loop.
        oldMain.DestroyImmediate();
    }

    // Listed before the refresh, so that code run by it finds the scene loaded.
    Table().loaded.push_back(scene);
    Lifecycle::Refresh(scene);
    RunLogged([&] { Scenes::Loaded().Raise(name); });
}

} // namespace

SceneOperation Scenes::Load(std::string_view name, LoadSceneMode mode)
{
    return Enqueue(name, mode);
}

SceneOperation Scenes::Load(int index, LoadSceneMode mode)
{
    return Enqueue(Settings::Get(fmt::format("scenes.{}", index), fmt::format("#{}", index)), mode);
}

SceneOperation Scenes::Add(std::string_view name)
{
    return Enqueue(name, LoadSceneMode::Additive);
}

SceneOperation Scenes::Remove(std::string_view name)
{
    return Enqueue(name, std::nullopt);
}

bool Scenes::IsLoaded(std::string_view name)
{
    return FindLoaded(name);
}

bool Scenes::IsLoadedOrLoading(std::string_view name)
{
    // Queued names are stems, so a path given here matches none of them.
    return IsLoaded(name) || std::ranges::any_of(Table().pending, [name](const Operation& operation) {
               return operation.mode && operation.name == name;
           });
}

std::vector<std::string> Scenes::LoadedNames()
{
    std::vector<std::string> names;
    std::ranges::transform(Table().loaded, std::back_inserter(names), &SceneObject::Name);
    return names;
}

std::string Scenes::NameOf(SceneObject object)
{
    const Scene* scene = object.GetInParent<Scene>();
    return scene ? scene->objectName().toStdString() : std::string();
}

SceneObject Scenes::Main()
{
    SceneObject& main = Table().main;
    // Before the first single load, or once the main scene is destroyed, a plain Group takes its
    // place.
    if (!main)
        main = new Group(&Stage::Current());
    return main;
}

Event<const std::string&>& Scenes::Loaded()
{
    return Table().loadedEvent;
}

Event<const std::string&>& Scenes::Unloaded()
{
    return Table().unloadedEvent;
}

void Scenes::RunOperations()
{
    std::vector<Operation>& pending = Table().pending;
    // What these operations ask for in turn waits for the next frame.
    for (std::size_t next = 0, remaining = pending.size(); remaining > 0; --remaining) {
        // A held operation keeps its place and later ones overtake it. With A held and B and C
        // ready, next goes to 1, and B and C are both taken from there.
        if (!*pending[next].isActivationAllowed) {
            ++next;
            continue;
        }

        // Copied out and erased before it runs, because handlers may queue more and so move the
        // vector's elements.
        const Operation operation = pending[next];
        pending.erase(pending.begin() + std::ptrdiff_t(next));
        try {
            // The scene is looked up only now, so a load earlier in the queue counts; if none is
            // found, the unload succeeds without an event.
            operation.mode ? Activate(operation.name, *operation.mode) : Unload(FindLoaded(operation.name));
            operation.done.Resolve();
        } catch (...) {
            operation.done.Reject(std::current_exception());
        }
    }
}

} // namespace Engine
