#pragma once

#include "framework/app/VNAppLifecycleManager.h"
#include "framework/app/VNArguments.h"
#include "framework/instances/VNInstanceManager.h"

#include <filesystem>

namespace VNCore {

class ISaveArchive;
class IVNLocalSave;
class IVNRealWorldClocks;

/// The modules that the framework declares itself. Each is null until start-up has created it.
struct VNCoreModules {
    std::shared_ptr<IVNRealWorldClocks> Clocks;
    std::shared_ptr<IVNLocalSave> LocalSave;
    std::shared_ptr<ISaveArchive> SaveArchive;
};

/// Starts the library and drives its modules' lifecycle. The game reaches it as VNApp, which the modules' floor derives
/// from it to hand out the modules that it declares.
class VNAppCore {
public:
    /// Returns at once. Over the next frames it checks dependencies, migrates stored data, creates and initialises
    /// the modules, calls back and loads the game's first scene. The splash is the template of a LoadingScreenBase.
    static void Initialize(VNArguments arguments, Template* splashLoadingScreen = nullptr,
                           std::function<void()> gameCallback = {});
    /// True from the end of start-up until Shutdown.
    static bool IsInitialized();
    /// From 0 to 1.
    static Event<float>& InitializationProgressEvent();
    static void ShowSplashScreen(Template* splash);

    /// Shuts the modules down and destroys what the instance manager keeps. The module objects stay.
    static void Shutdown();
    /// Starts again from the bootstrap scene.
    static void LaunchApp();
    static void Reset();
    static void GoToInitializationScene();
    static void ForcePersist();

    static Event<>& ScreenSizeChangedEvent();
    static void OnScreenSizeChanged();
    static void ForceScreenResizeEvent();

    static std::shared_ptr<IVNRealWorldClocks> Clocks() { return CoreModules().Clocks; }
    static std::shared_ptr<IVNLocalSave> LocalSave() { return CoreModules().LocalSave; }
    static std::shared_ptr<ISaveArchive> SaveArchive() { return CoreModules().SaveArchive; }

    static std::shared_ptr<VNInstanceManager> InstanceManager() { return VNInstanceManager::Instance(); }
    /// An owner that lasts for the whole run; null without a running application.
    static VNAppLifecycleManager* CoroutineManager();
    static std::shared_ptr<IKestrelEventProxy> KestrelEventProxy();

    /// For IAppModules::CreateModules, and for tests that put a module of their own in place.
    static VNCoreModules& CoreModules();

    /// Adds a module to the lifecycle and hands it back.
    template <std::derived_from<IVNAppComponent> Module>
    static std::shared_ptr<Module> Register(std::shared_ptr<Module> module)
    {
        CoroutineManager()->RegisterModule(module);
        return module;
    }

    /// Creates and registers the save archive, with the game's or the library's reactions to its events.
    static std::shared_ptr<ISaveArchive> CreateSaveArchive(const VNArguments& arguments);
    static std::filesystem::path LocalSaveFilePath();
};

} // namespace VNCore
