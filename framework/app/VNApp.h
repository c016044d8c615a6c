#pragma once

#include "framework/app/VNAppLifecycleManager.h"
#include "framework/app/VNArguments.h"
#include "framework/instances/VNInstanceManager.h"

#include <filesystem>

namespace VNCore {
namespace Auth {
class IAuthProvider;
}
namespace DLC {
class IDLCManager;
}

class DevTools;
class IAudioManager;
class ICloudSaveServices;
class ICloudStorage;
class ICredits;
class IPrivacyPolicy;
class IRatingProvider;
class IRemoteConfig;
class ISaveArchive;
class ISession;
class IShop;
class ISocialNetwork;
class IVNLocalSave;
class IVNLogin;
class IVNRealWorldClocks;

/// The library's modules by the contracts that they fulfil. Each is null until start-up has created it.
struct VNModules {
    std::shared_ptr<IAudioManager> Audio;
    std::shared_ptr<VNCore::Auth::IAuthProvider> Auth;
    std::shared_ptr<IVNRealWorldClocks> Clocks;
    std::shared_ptr<ICloudSaveServices> CloudSave;
    std::shared_ptr<ICloudStorage> CloudStorage;
    std::shared_ptr<ICredits> Credits;
    std::shared_ptr<VNCore::DevTools> DevTools;
    std::shared_ptr<VNCore::DLC::IDLCManager> DLC;
    std::shared_ptr<IVNLocalSave> LocalSave;
    std::shared_ptr<IVNLogin> Login;
    std::shared_ptr<IPrivacyPolicy> PrivacyPolicy;
    std::shared_ptr<IRatingProvider> Rating;
    std::shared_ptr<IRemoteConfig> RemoteConfig;
    std::shared_ptr<ISaveArchive> SaveArchive;
    std::shared_ptr<ISession> Session;
    std::shared_ptr<IShop> Shop;
    std::shared_ptr<ISocialNetwork> Social;
};

/// Starts the library and hands out its modules.
class VNApp {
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

    static std::shared_ptr<IAudioManager> Audio() { return Modules().Audio; }
    static std::shared_ptr<VNCore::Auth::IAuthProvider> Auth() { return Modules().Auth; }
    static std::shared_ptr<IVNRealWorldClocks> Clocks() { return Modules().Clocks; }
    static std::shared_ptr<ICloudSaveServices> CloudSave() { return Modules().CloudSave; }
    static std::shared_ptr<ICloudStorage> CloudStorage() { return Modules().CloudStorage; }
    static std::shared_ptr<ICredits> Credits() { return Modules().Credits; }
    static std::shared_ptr<VNCore::DevTools> DevTools() { return Modules().DevTools; }
    static std::shared_ptr<VNCore::DLC::IDLCManager> DLC() { return Modules().DLC; }
    static std::shared_ptr<IVNLocalSave> LocalSave() { return Modules().LocalSave; }
    static std::shared_ptr<IVNLogin> Login() { return Modules().Login; }
    static std::shared_ptr<IPrivacyPolicy> PrivacyPolicy() { return Modules().PrivacyPolicy; }
    static std::shared_ptr<IRatingProvider> Rating() { return Modules().Rating; }
    static std::shared_ptr<IRemoteConfig> RemoteConfig() { return Modules().RemoteConfig; }
    static std::shared_ptr<ISaveArchive> SaveArchive() { return Modules().SaveArchive; }
    static std::shared_ptr<ISession> Session() { return Modules().Session; }
    static std::shared_ptr<IShop> Shop() { return Modules().Shop; }
    static std::shared_ptr<ISocialNetwork> Social() { return Modules().Social; }

    static std::shared_ptr<VNInstanceManager> InstanceManager() { return VNInstanceManager::Instance(); }
    /// An owner that lasts for the whole run; null without a running application.
    static VNAppLifecycleManager* CoroutineManager();
    static std::shared_ptr<IKestrelEventProxy> KestrelEventProxy();

    /// For IAppModules::CreateModules, and for tests that put a module of their own in place.
    static VNModules& Modules();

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
