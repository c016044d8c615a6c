#pragma once

#include "engine/core/Event.h"
#include "engine/flow/Promise.h"
#include "engine/objects/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// A load or unload under way. A load is done once the scene's behaviours are awake; an unknown scene fails it.
class SceneOperation : public Task<> {
public:
    SceneOperation(Task<> done, std::shared_ptr<bool> mayActivate)
        : Task<>(std::move(done)), isActivationAllowed(std::move(mayActivate))
    {
    }

    /// While this is off the scene stays "loading" and the old ones stay up.
    void AllowActivation(bool allow) const { *isActivationAllowed = allow; }

private:
    std::shared_ptr<bool> isActivationAllowed;
};

/// Loads and unloads the files of the scenes/ folders. Operations take effect in order, when the next frame begins.
namespace Scenes {

/// Takes a name, or a path whose file name is one.
SceneOperation Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
/// The index counts in the setting "scenes".
SceneOperation Load(int index, LoadSceneMode mode = LoadSceneMode::Single);
SceneOperation Add(std::string_view name);
/// Unloads the oldest scene of that name, if there is one by then.
SceneOperation Remove(std::string_view name);

bool IsLoaded(std::string_view name);
bool IsLoadedOrLoading(std::string_view name);
/// From the oldest to the newest.
std::vector<std::string> LoadedNames();
/// The name of the scene that holds an object; empty for one that is kept across loads.
std::string NameOf(SceneObject object);
/// The scene that was last loaded in place of all others. Objects without a parent go there.
SceneObject Main();

Event<const std::string&>& Loaded();
Event<const std::string&>& Unloaded();

/// The frame loop calls it.
void RunOperations();

} // namespace Scenes
} // namespace Engine
