#pragma once

#include "game/core/Zarvex.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Zarvex {

/// How one scene is opened, and what is told when it comes and goes.
struct SceneConfig {
    Engine::LoadSceneMode LoadSceneMode = Engine::LoadSceneMode::Additive;
    std::string SceneName;
    /// Empty for no group.
    std::string GroupId;
    /// Opening this scene closes the others of its group.
    bool IsGroupExclusive = false;
    std::function<void()> Load;
    std::function<void()> Unload;
};

/// The scenes of one flow, in the order in which they are closed.
struct SceneFlowConfig {
    /// Throws when there is no such JSON resource.
    static SceneFlowConfig FromResource(const std::string& path);

    std::vector<SceneConfig> Scenes;
};

/// Opens and closes configured scenes by name; a name without an entry is ignored.
class SceneFlowController : public Owner {
public:
    /// Throws when a scene is listed twice.
    explicit SceneFlowController(SceneFlowConfig config);

    /// Throws for a scene without an entry.
    void SetCallbackEventForScene(const std::string& sceneName, std::function<void()> load,
                                  std::function<void()> unload);

    /// Does nothing for a scene that is open or opening.
    Task<> LoadSceneAsync(std::string sceneName);
    /// Calls back once the scene is gone, where the next two call back at once.
    Task<> UnloadSceneAsync(std::string sceneName);
    void UnloadScenes();
    void UnloadScenesByGroup(const std::string& groupId);

    /// Whether the scene was opened here and is still there.
    bool IsSceneLoaded(const std::string& sceneName) const { return loadedScenes.contains(sceneName); }
    /// Null when there is none.
    SceneConfig* GetSceneConfig(const std::string& sceneName);
    std::vector<SceneConfig*> GetGroupSceneList(const std::string& groupId);

    /// Stops following the engine's unloads.
    void Dispose();

private:
    std::vector<SceneConfig> sceneConfigs;
    std::set<std::string> loadedScenes;
};

} // namespace Zarvex
