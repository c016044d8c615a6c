/*
 * Runs loads and plain waits as coroutines that share one manager, one screen and one flag for
 * finishing early. LoadScene and WaitScreen fetch the manager through Showing, set the back key,
 * start a routine and return the screen without waiting for the end. A load may not activate its
 * scene before its minimum wait is over, and Finish leaves the screen up while any load remains in
 * the list.
 */
#include "framework/screens/VNLoadingScreenManager.h"

#include "engine/app/Application.h"
#include "framework/screens/VNBackKeyManager.h"

namespace VNCore {

constexpr double AboveItsScene = 1000;

// The QPointer turns null when the manager is destroyed, for instance along with its scene, and
// Showing then makes a new one.
static QPointer<VNLoadingScreenManager>& Current()
{
    return RunState<QPointer<VNLoadingScreenManager>>();
}

// Destroys the screen itself, so a caller must not use it afterwards. An override can take its
// time before it does so.
void LoadingScreenBase::Hide()
{
    VNInstanceManager::Instance()->Destroy(this);
}

LoadingScreenBase* VNLoadingScreenManager::LoadScene(const std::string& targetSceneName, Template* screen,
                                                     float minWaitTime)
{
    if (targetSceneName.empty()) {
        VNDebug::LogWarning("VNLoadingScreenManager: null/empty scene name cannot be loaded!");
        return nullptr;
    }

    VNDebug::Log("LoadingScreen: Started loading " + targetSceneName);
    VNLoadingScreenManager& manager = Showing(screen);
    VNBackKeyManager::EnableHandleBackKey(false);
    manager.RunLoad(Scenes::Load(targetSceneName), minWaitTime,
                    "VNLoadingScreenManager: Finished loading scene: " + targetSceneName);
    return manager.instantiatedScreen;
}

LoadingScreenBase* VNLoadingScreenManager::LoadScene(int sceneIndex, Template* screen, float minWaitTime)
{
    if (sceneIndex < 0) {
        VNDebug::LogWarning(fmt::format("VNLoadingScreenManager: not acceptable scene index - {}", sceneIndex));
        return nullptr;
    }

    VNDebug::Log(fmt::format("VNLoadingScreenManager: Started loading {}", sceneIndex));
    VNLoadingScreenManager& manager = Showing(screen);
    VNBackKeyManager::EnableHandleBackKey(true);
    manager.RunLoad(Scenes::Load(sceneIndex), minWaitTime,
                    fmt::format("VNLoadingScreenManager: Finished loading scene at index: {}", sceneIndex));
    return manager.instantiatedScreen;
}

LoadingScreenBase* VNLoadingScreenManager::WaitScreen(float minWaitTime, Template* screen)
{
    VNLoadingScreenManager& manager = Showing(screen);
    VNBackKeyManager::EnableHandleBackKey(false);
    manager.RunWait(minWaitTime);
    return manager.instantiatedScreen;
}

void VNLoadingScreenManager::ForceFinish(bool value)
{
    // Without a screen the flag stays as it is, so a stray call cannot cut short a wait that
    // begins later.
    if (Current() && Current()->instantiatedScreen)
        Current()->forceFinished = value;
}

void VNLoadingScreenManager::Awake()
{
    Current() = this;
}

void VNLoadingScreenManager::OnDestroy()
{
    // The routines end here, so nothing else would release their loads or give the back key back.
    for (const SceneOperation& load : loads)
        load.AllowActivation(true);
    // At the end of a run the back key is left alone, since reaching for its manager could create
    // a new one.
    if ((!loads.empty() || runningWaits > 0) && Application::IsRunning())
        VNBackKeyManager::EnableHandleBackKey(true);
}

VNLoadingScreenManager& VNLoadingScreenManager::Showing(Template* screen)
{
    // Adding the component runs Awake, which sets Current(), and the dereference below relies on
    // that.
    if (!Current())
        SceneObject::Create("VNLoadingScreenManager")
            .Add<VNLoadingScreenManager>()
            ->Object()
            .Item()
            ->setZ(AboveItsScene);

    VNLoadingScreenManager& manager = *Current();
    Template* original = screen ? screen : manager.defaultLoadingScreen.data();
    // A screen that is already up is kept, even when the caller passes a different template.
    if (!manager.instantiatedScreen && original) {
        manager.instantiatedScreen =
            VNInstanceManager::Instance()->InstantiateAs<LoadingScreenBase>(original, &manager);
        if (manager.instantiatedScreen)
            manager.instantiatedScreen->Show();
    }
    return manager;
}

// The arguments are taken by value because the routine outlives the call that started it.
Task<> VNLoadingScreenManager::RunLoad(SceneOperation load, float minWaitTime, std::string finishedMessage)
{
    loads.push_back(load);
    forceFinished = false;
    // Activation has to be held back before the first suspension, or a quick load could replace
    // the scene before the minimum wait is over.
    load.AllowActivation(false);
    co_await MinimumWait(minWaitTime);

    load.AllowActivation(true);
    try {
        co_await load;
        VNDebug::Log(finishedMessage);
    } catch (const std::exception& error) {
        // A failed load is logged and goes no further, so the cleanup below still takes the screen
        // down.
        VNDebug::LogError(fmt::format("VNLoadingScreenManager: {}", error.what()));
    }
    // Only finished loads leave the list. With two under way, the first to end leaves one behind,
    // and Finish then keeps the screen.
    std::erase_if(loads, std::mem_fn(&SceneOperation::IsDone));
    Finish();
}

Task<> VNLoadingScreenManager::RunWait(float minWaitTime)
{
    ++runningWaits;
    if (minWaitTime > 0) {
        co_await MinimumWait(minWaitTime);
    } else {
        VNDebug::Log("VNLoadingScreenManager: Started loading process - wait for force finish");
        co_await Until([this] { return forceFinished; });
    }
    VNDebug::Log("VNLoadingScreenManager: finished loading process");
    --runningWaits;
    Finish();
}

Task<> VNLoadingScreenManager::MinimumWait(float time)
{
    VNDebug::Log(FormatInvariant("VNLoadingScreenManager: Started loading process - wait for {0}s", time));
    // Counts down by the time of each frame: 2 seconds at 0.5 a frame take four frames. A time of
    // zero or less does not wait at all.
    for (; time > 0 && !forceFinished; time -= Time::Delta())
        co_await EndOfFrame();
}

void VNLoadingScreenManager::Finish()
{
    forceFinished = false;
    if (!loads.empty())
        return;

    VNBackKeyManager::EnableHandleBackKey(true);
    // The field is emptied before Hide, so a screen that is on its way out is not handed to the
    // next load.
    if (LoadingScreenBase* screen = std::exchange(instantiatedScreen, nullptr))
        screen->Hide();
}

} // namespace VNCore
