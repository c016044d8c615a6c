#pragma once

#include "framework/app/VNAppCore.h"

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
class ISession;
class IShop;
class ISocialNetwork;
class IVNLogin;

/// The library's modules above the framework, by the contracts that they fulfil. Each is null until start-up has
/// created it.
struct VNModules {
    std::shared_ptr<IAudioManager> Audio;
    std::shared_ptr<VNCore::Auth::IAuthProvider> Auth;
    std::shared_ptr<ICloudSaveServices> CloudSave;
    std::shared_ptr<ICloudStorage> CloudStorage;
    std::shared_ptr<ICredits> Credits;
    std::shared_ptr<VNCore::DevTools> DevTools;
    std::shared_ptr<VNCore::DLC::IDLCManager> DLC;
    std::shared_ptr<IVNLogin> Login;
    std::shared_ptr<IPrivacyPolicy> PrivacyPolicy;
    std::shared_ptr<IRatingProvider> Rating;
    std::shared_ptr<IRemoteConfig> RemoteConfig;
    std::shared_ptr<ISession> Session;
    std::shared_ptr<IShop> Shop;
    std::shared_ptr<ISocialNetwork> Social;
};

/// Starts the library and hands out its modules: the framework's own through VNAppCore, the others here.
class VNApp : public VNAppCore {
public:
    static std::shared_ptr<IAudioManager> Audio() { return Modules().Audio; }
    static std::shared_ptr<VNCore::Auth::IAuthProvider> Auth() { return Modules().Auth; }
    static std::shared_ptr<ICloudSaveServices> CloudSave() { return Modules().CloudSave; }
    static std::shared_ptr<ICloudStorage> CloudStorage() { return Modules().CloudStorage; }
    static std::shared_ptr<ICredits> Credits() { return Modules().Credits; }
    static std::shared_ptr<VNCore::DevTools> DevTools() { return Modules().DevTools; }
    static std::shared_ptr<VNCore::DLC::IDLCManager> DLC() { return Modules().DLC; }
    static std::shared_ptr<IVNLogin> Login() { return Modules().Login; }
    static std::shared_ptr<IPrivacyPolicy> PrivacyPolicy() { return Modules().PrivacyPolicy; }
    static std::shared_ptr<IRatingProvider> Rating() { return Modules().Rating; }
    static std::shared_ptr<IRemoteConfig> RemoteConfig() { return Modules().RemoteConfig; }
    static std::shared_ptr<ISession> Session() { return Modules().Session; }
    static std::shared_ptr<IShop> Shop() { return Modules().Shop; }
    static std::shared_ptr<ISocialNetwork> Social() { return Modules().Social; }

    /// For LibraryModules, and for tests that put a module of their own in place; ends with the run.
    static VNModules& Modules();
};

} // namespace VNCore
