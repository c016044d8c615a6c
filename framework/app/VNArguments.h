#pragma once

#include "framework/VNCore.h"

#include <functional>
#include <memory>
#include <string>

namespace VNCore {

class IFixturesProvider;
class IGameSaveManager;
enum class InternetStatus;
struct VNArguments;

/// The player's sound settings, as the game keeps them.
class IPlayerAudioConfigProvider {
public:
    virtual ~IPlayerAudioConfigProvider() = default;

    virtual bool IsSoundFXEnabled() const = 0;
    virtual bool IsMusicEnabled() const = 0;
};

/// The game's way to ask for the user's consent.
class IUserConsentSolver {
public:
    virtual ~IUserConsentSolver() = default;

    virtual Task<> SolveConsent() = 0;
};

/// The addresses of the game's legal pages, with "{0}" for the app and "{1}" for the language.
class IPrivacyPolicyCustomUrl {
public:
    virtual ~IPrivacyPolicyCustomUrl() = default;

    virtual std::string CHILDREN_PRIVACY_POLICY_URL() const = 0;
    virtual std::string PRIVACY_POLICY_URL() const = 0;
    virtual std::string TERMS_OF_SERVICE_URL() const = 0;
};

/// How long the cloud store keeps trying.
struct ICloudStorageCustomParams {
    TimeSpan MaxDownloadRetryTime;
    TimeSpan MaxUploadRetryTime;
    TimeSpan MaxOperationRetryTime;
};

/// The game's own reactions to the save archive. An empty one leaves the library's.
struct ISaveArchiveEvents {
    /// In place of VNAppCore::ForcePersist.
    std::function<void()> ArchiveStarting;
    /// In place of VNAppCore::Shutdown.
    std::function<void()> SaveRestoring;
    /// In place of VNAppCore::LaunchApp.
    std::function<void()> SaveRestored;
};

/// What start-up needs of the library's modules, which stand above the framework.
class IAppModules {
public:
    virtual ~IAppModules() = default;

    /// Creates the modules in their order, registers them and fills the modules that VNApp hands out. It is called once
    /// a run.
    virtual void CreateModules(const VNArguments& arguments) = 0;
    /// Comes before CreateModules.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogInstall(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) = 0;
};

/// What the game hands to start-up. The modules, the fixtures and the save manager are required.
struct VNArguments {
    std::shared_ptr<IAppModules> Modules;
    /// A scene's name or path; empty for the scene of index 1.
    std::string GameFirstScene;
    std::shared_ptr<IFixturesProvider> GameFixturesProvider;
    std::shared_ptr<IGameSaveManager> GameSaveManager;
    std::shared_ptr<IPlayerAudioConfigProvider> PlayerAudioConfigProvider;
    std::shared_ptr<IUserConsentSolver> UserConsentSolver;
    std::shared_ptr<IPrivacyPolicyCustomUrl> PrivacyPolicyCustomUrl;
    std::optional<ICloudStorageCustomParams> CloudStorageCustomParams;
    ISaveArchiveEvents SaveArchiveEvents;
};

} // namespace VNCore
