/*
 * Opens and closes a configured list of scenes and runs the callbacks attached to them.
 * LoadSceneAsync and UnloadSceneAsync wait for the engine before calling back, while the bulk
 * closers do not. Names enter loadedScenes when a load completes and leave it on the engine's
 * unload event, whoever closed the scene.
 */
#include "game/shell/lobby/SceneFlowController.h"

#include "engine/device/Resources.h"

namespace Zarvex {
namespace {

// The callback runs without awaiting the removal, so the scene can still be loaded at that moment.
void UnloadWithoutWaiting(const SceneConfig& config)
{
    if (!Scenes::IsLoadedOrLoading(config.SceneName))
        return;

    Scenes::Remove(config.SceneName);
    if (config.Unload)
        config.Unload();
}

} // namespace

SceneFlowConfig SceneFlowConfig::FromResource(const std::string& path)
{
    const auto json = Resources::LoadJson(path);
    if (!json)
        throw std::runtime_error("There is no scene flow " + path);

    SceneFlowConfig config;
    for (const Json& entry : json->at("Scenes")) {
        // A missing mode, or one other than "Single", means additive. SceneName has no such
        // fallback: at() throws without it.
        const bool isSingle = entry.value("LoadSceneMode", "Additive") == "Single";
        config.Scenes.push_back({.LoadSceneMode = isSingle ? LoadSceneMode::Single : LoadSceneMode::Additive,
                                 .SceneName = entry.at("SceneName"),
                                 .GroupId = entry.value("GroupId", ""),
                                 .IsGroupExclusive = entry.value("IsGroupExclusive", false)});
    }
    return config;
}

SceneFlowController::SceneFlowController(SceneFlowConfig config)
{
    for (SceneConfig& scene : config.Scenes) {
        if (GetSceneConfig(scene.SceneName))
            throw std::invalid_argument("The scene flow lists a scene twice: " + scene.SceneName);
        sceneConfigs.push_back(std::move(scene));
    }
    // Added after the check for duplicates, so a refused list registers no listener.
    Scenes::Unloaded().Add(this, [this](const std::string& sceneName) { loadedScenes.erase(sceneName); });
}

void SceneFlowController::SetCallbackEventForScene(const std::string& sceneName, std::function<void()> load,
                                                   std::function<void()> unload)
{
    SceneConfig* config = GetSceneConfig(sceneName);
    if (!config)
        throw std::runtime_error("Scene config not found.");

    config->Load = std::move(load);
    config->Unload = std::move(unload);
}

Task<> SceneFlowController::LoadSceneAsync(std::string sceneName)
{
    const SceneConfig* config = GetSceneConfig(sceneName);
    // A second call returns at once even while the first is still loading, so awaiting it does not
    // mean that the scene is there.
    if (!config || Scenes::IsLoadedOrLoading(sceneName))
        co_return;

    co_await Scenes::Load(sceneName, config->LoadSceneMode);
    loadedScenes.insert(sceneName);
    if (config->Load)
        config->Load();

    if (!config->IsGroupExclusive)
        co_return;
    // The others go only after this scene has loaded and its callback has run. Their unloading is
    // started but not awaited, so it may outlast this task.
    for (const SceneConfig* other : GetGroupSceneList(config->GroupId)) {
        // One that is still loading was asked for later, and stays.
        if (other != config && Scenes::IsLoaded(other->SceneName))
            UnloadSceneAsync(other->SceneName);
    }
}

Task<> SceneFlowController::UnloadSceneAsync(std::string sceneName)
{
    const SceneConfig* config = GetSceneConfig(sceneName);
    if (!config || !Scenes::IsLoadedOrLoading(sceneName))
        co_return;

    co_await Scenes::Remove(sceneName);
    if (config->Unload)
        config->Unload();
}

void SceneFlowController::UnloadScenes()
{
    for (const SceneConfig& config : sceneConfigs)
        UnloadWithoutWaiting(config);
}

void SceneFlowController::UnloadScenesByGroup(const std::string& groupId)
{
    for (const SceneConfig* config : GetGroupSceneList(groupId))
        UnloadWithoutWaiting(*config);
}

// The list grows only in the constructor, so the pointer stays valid across awaits for as long as
// the controller lives.
SceneConfig* SceneFlowController::GetSceneConfig(const std::string& sceneName)
{
    const auto found = std::ranges::find(sceneConfigs, sceneName, &SceneConfig::SceneName);
    return found == sceneConfigs.end() ? nullptr : &*found;
}

std::vector<SceneConfig*> SceneFlowController::GetGroupSceneList(const std::string& groupId)
{
    std::vector<SceneConfig*> group;
    for (SceneConfig& config : sceneConfigs) {
        // Scenes without a group do not form one together; otherwise an exclusive scene with an
        // empty GroupId would close them all.
        if (!groupId.empty() && config.GroupId == groupId)
            group.push_back(&config);
    }
    return group;
}

// From here on unloads no longer reach loadedScenes, so IsSceneLoaded can keep answering true for
// a scene that is gone.
void SceneFlowController::Dispose()
{
    Scenes::Unloaded().Remove(this);
}

} // namespace Zarvex
