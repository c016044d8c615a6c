#include "framework/app/VNAppCore.h"

#include "engine/device/Device.h"
#include "framework/app/BuildConfig.h"
#include "framework/app/Install.h"
#include "framework/app/VNFirebase.h"
#include "framework/console/VNDebugTools.h"
#include "framework/saves/VNSaveArchive.h"
#include "framework/screens/VNLoadingScreenManager.h"
#include "framework/screens/VNSafeArea.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "framework/threading/MainThread.h"
#include "framework/timers/VNTimer.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/Utils.h"
#include "framework/web/WebRequests.h"

namespace VNCore {
namespace {

constexpr float START_PROGRESS = 0;
constexpr float FIREBASE_DEPENDENCIES_CHECKED_PROGRESS = 0.05f;
constexpr float FIREBASE_INITIALIZED_PROGRESS = 0.1f;
constexpr float MIGRATION_SCRIPTS_RAN_PROGRESS = 0.15f;
constexpr float MODULES_CREATED_PROGRESS = 0.2f;
constexpr float MODULES_LOADED_PROGRESS = 0.9f;
constexpr float FINISH_INITIALIZATION_PROGRESS = 1;

struct AppState {
    VNCoreModules modules;
    /// The one that created the modules; a relaunch keeps it.
    std::shared_ptr<IAppModules> moduleCreator;
    std::shared_ptr<FixtureManager> fixtures;
    std::shared_ptr<IKestrelEventProxy> eventProxy = std::make_shared<IKestrelEventProxy>();
    QPointer<VNAppLifecycleManager> lifecycleManager;
    QPointer<VNScreenResizeWatcher> screenResizeWatcher;
    Event<float> initializationProgress;
    Event<> screenSizeChanged;
    double startLoadingTime = 0;
    bool isInitialized = false;
    bool hasStartedBefore = false;
    bool hasFinishedBefore = false;
};

/// These stay through Shutdown, since the instance manager does not know them.
template <class T, class... Args>
T* CreateComponent(Args... args)
{
    const SceneObject object = SceneObject::Create(ShortTypeName(typeid(T)));
    object.KeepAcrossLoads();
    return object.Add<T>(std::move(args)...);
}

AppState& State()
{
    return RunState<AppState>();
}

/// The state, with the components that pass on the engine's notifications.
AppState& ConnectedState()
{
    AppState& state = State();
    if (!state.lifecycleManager && !Utils::IsRunningUnitTests()) {
        state.screenResizeWatcher = CreateComponent<VNScreenResizeWatcher>();
        state.lifecycleManager = CreateComponent<VNAppLifecycleManager>(state.eventProxy);
    }
    return state;
}

void ReportProgress(float progress)
{
    State().initializationProgress.Raise(progress);
}

void ReportModuleProgress(float share)
{
    VNDebug::Log(fmt::format("Module initialization progress: {}%", int(share * 100)));
    ReportProgress(std::lerp(MODULES_CREATED_PROGRESS, MODULES_LOADED_PROGRESS, share));
}

void LogUnhandledRejection(const std::exception_ptr& error)
{
    VNDebug::LogError("[VNApp] Unhandled promise exception:\n" + FullText(error));
}

TimeSpan LoadingTime()
{
    return FromSeconds(Time::Unscaled() - State().startLoadingTime);
}

void RunFixtures(const VNArguments& arguments)
{
    State().fixtures = std::make_shared<FixtureManager>(std::make_unique<FixtureRunner>(VNPlayerPrefs::Instance()),
                                                        arguments.GameFixturesProvider);
    // A failed fixture runs again at the next start, and is no reason to keep the player out.
    State().fixtures->RunFixtures();
}

void SetCreationDateUserProperty(IAppModules& modules)
{
    const std::string date = Install::CreationDate();
    VNDebug::Log("Creation date: " + date);
    modules.SetUserProperty("creation_date", date);
}

void CreateModules(const VNArguments& arguments)
{
    if (State().moduleCreator)
        return;
    arguments.Modules->CreateModules(arguments);
    State().moduleCreator = arguments.Modules;
    CreateComponent<KestrelMainThreadDispatcher>();
}

void FinishInitialization(const VNArguments& arguments, const std::function<void()>& gameCallback)
{
    if (BuildConfig::Get().debugTools)
        VNDebugTools::InstantiateVNCanvas(*VNAppCore::InstanceManager());
    VNDebug::LogColor("[VNApp] initialization time = " + FormatDuration(LoadingTime()), "#31ce3e");
    if (!std::exchange(State().hasFinishedBefore, true) && Install::IsInstall())
        State().moduleCreator->LogInstall(WebRequests::GetInternetStatus(), false, LoadingTime());
    Utils::DispatchEvent(gameCallback);

    if (arguments.GameFirstScene.empty())
        VNLoadingScreenManager::LoadScene(1, nullptr, 0);
    else
        VNLoadingScreenManager::LoadScene(arguments.GameFirstScene, nullptr, 0);
}

Task<> InitializeLibrary(VNArguments arguments, std::function<void()> gameCallback)
{
    ReportProgress(FIREBASE_INITIALIZED_PROGRESS);
    VNDebug::RegisterLogHandler();
    RunFixtures(arguments);
    ReportProgress(MIGRATION_SCRIPTS_RAN_PROGRESS);

    SetCreationDateUserProperty(*Extensions::ThrowIfNull(arguments.Modules, "Modules"));
    CreateModules(arguments);
    ReportProgress(MODULES_CREATED_PROGRESS);

    co_await VNAppCore::CoroutineManager()->InitializeModules();
    ReportProgress(FINISH_INITIALIZATION_PROGRESS);
    State().isInitialized = true;
    FinishInitialization(arguments, gameCallback);
}

} // namespace

void VNAppCore::Initialize(VNArguments arguments, Template* splashLoadingScreen, std::function<void()> gameCallback)
{
    AppState& state = ConnectedState();
    ReportProgress(START_PROGRESS);
    if (state.isInitialized)
        return VNDebug::LogError("[VNApp] Already initialized. Should not initialize again!");

    if (!std::exchange(state.hasStartedBefore, true)) {
        UnhandledRejection().Add(LogUnhandledRejection);
        state.lifecycleManager->ModuleProgressEvent.Add(ReportModuleProgress);
    }
    state.startLoadingTime = Time::Unscaled();
    // Throws while another start-up is running.
    KestrelMainThread::Init();
    if (splashLoadingScreen)
        ShowSplashScreen(splashLoadingScreen);

    VNFirebase::CheckFirebaseDependencies();
    ReportProgress(FIREBASE_DEPENDENCIES_CHECKED_PROGRESS);
    VNTimer::RunWhenCondition(VNFirebase::FirebaseDependenciesResolved,
                              std::bind_front(InitializeLibrary, std::move(arguments), std::move(gameCallback)));
}

bool VNAppCore::IsInitialized()
{
    return State().isInitialized;
}

Event<float>& VNAppCore::InitializationProgressEvent()
{
    return State().initializationProgress;
}

void VNAppCore::ShowSplashScreen(Template* splash)
{
    VNLoadingScreenManager::WaitScreen(0, splash);
}

void VNAppCore::Shutdown()
{
    CoroutineManager()->ShutdownModules();
    State().isInitialized = false;
    InstanceManager()->Shutdown();
}

void VNAppCore::LaunchApp()
{
    InstanceManager()->Initialize();
    // What Shutdown destroyed goes at the end of the frame, and the new bootstrap must not find it.
    VNTimer::RunAsync(GoToInitializationScene);
}

void VNAppCore::Reset()
{
    Shutdown();
    LaunchApp();
}

void VNAppCore::GoToInitializationScene()
{
    Scenes::Load(0);
}

void VNAppCore::ForcePersist()
{
    CoroutineManager()->ForcePersist();
}

Event<>& VNAppCore::ScreenSizeChangedEvent()
{
    return ConnectedState().screenSizeChanged;
}

void VNAppCore::OnScreenSizeChanged()
{
    State().screenSizeChanged.Raise();
}

void VNAppCore::ForceScreenResizeEvent()
{
    if (VNScreenResizeWatcher* watcher = State().screenResizeWatcher)
        watcher->ForceScreenResize = true;
}

VNAppLifecycleManager* VNAppCore::CoroutineManager()
{
    return ConnectedState().lifecycleManager;
}

std::shared_ptr<IKestrelEventProxy> VNAppCore::KestrelEventProxy()
{
    return ConnectedState().eventProxy;
}

VNCoreModules& VNAppCore::CoreModules()
{
    return State().modules;
}

std::shared_ptr<ISaveArchive> VNAppCore::CreateSaveArchive(const VNArguments& arguments)
{
    const std::vector<std::string> libraryFiles{LibraryDatabase::Instance().DBPath()};
    const auto archive =
        Register(std::make_shared<VNSaveArchive>(arguments.GameSaveManager, State().fixtures, libraryFiles));

    const ISaveArchiveEvents& own = arguments.SaveArchiveEvents;
    archive->SaveRestoring.Add(own.SaveRestoring ? own.SaveRestoring : Shutdown);
    archive->SaveRestored.Add(own.SaveRestored ? own.SaveRestored : LaunchApp);
    archive->ArchiveStarting.Add(own.ArchiveStarting ? own.ArchiveStarting : ForcePersist);
    return archive;
}

std::filesystem::path VNAppCore::LocalSaveFilePath()
{
    return Device::DataFolder() / "LocalSaves/";
}

} // namespace VNCore
