/*
 * Creates the library's modules at start-up and wires them together. CreateModules fills the slots
 * of VNApp's two module sets from top to bottom and hands earlier modules to the constructors and
 * factories of later ones, so a line moved above one that it draws on would pass on an empty
 * pointer. The typed analytics objects all wrap the same hub instance. The two reporting methods
 * go straight to that hub and read no slot.
 */
#include "modules/Modules.h"

#include "framework/clocks/VNRealWorldClocks.h"
#include "framework/saves/VNLocalSave.h"
#include "framework/timers/VNTimer.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/appevents/Rating.h"
#include "modules/appevents/Session.h"
#include "modules/audio/AudioAnalyticsHandler.h"
#include "modules/audio/VNAudio.h"
#include "modules/cloudsave/CloudSaveServices.h"
#include "modules/cloudstorage/FirebaseCloudStorage.h"
#include "modules/credits/CreditManager.h"
#include "modules/devtools/DevTools.h"
#include "modules/dlc/DLCManager.h"
#include "modules/identity/VNAuth.h"
#include "modules/login/VNLogin.h"
#include "modules/privacy/PrivacyPolicy.h"
#include "modules/push/VNPushNotifications.h"
#include "modules/remoteconfig/VNRemoteConfig.h"
#include "modules/shop/ShopManager.h"
#include "modules/social/VNSocial.h"

namespace VNCore {
namespace {

constexpr std::chrono::seconds SessionInterval{1800};

/// Creates a module that takes part in the lifecycle.
template <class Module, class... Args>
std::shared_ptr<Module> Add(Args&&... args)
{
    return VNApp::Register(std::make_shared<Module>(std::forward<Args>(args)...));
}

class AppModules final : public IAppModules {
    /// The order of registration is the order of every lifecycle call.
    void CreateModules(const VNArguments& arguments) override
    {
        VNModules& app = VNApp::Modules();
        VNCoreModules& core = VNApp::CoreModules();
        const auto analytics = VNAnalytics::Instance();
        const auto appAnalytics = std::make_shared<AppAnalytics>(analytics);

        app.DLC = Add<DLCManager>(VNObjectSerializer::Instance(), std::make_shared<DLCAnalytics>(analytics));
        app.PrivacyPolicy = Add<PrivacyPolicy>(arguments.UserConsentSolver, VNObjectSerializer::Instance(),
                                               std::make_shared<PrivacyPolicyAnalytics>(analytics),
                                               std::make_shared<WebRequests>(), arguments.PrivacyPolicyCustomUrl);
        app.RemoteConfig = Add<VNRemoteConfig>();
        app.Session = VNApp::Register(SessionFactory::Create(SessionInterval, appAnalytics));
        // No slot takes this module or the push notifications further down, so VNApp has no getter
        // for them; registration is what brings them into the lifecycle.
        VNApp::Register(
            AudioAnalyticsHandlerFactory::Create(app.Session, arguments.PlayerAudioConfigProvider, analytics));
        // Cloud storage, login and push notifications are handed this pointer further down, so it
        // has to be filled before them.
        app.Auth = VNApp::Register(VNAuthFactory::Create());
        // Assigned without being registered here, as are the cloud save and the developer tools.
        app.CloudStorage = CloudStorageFactory::Create(app.Auth, arguments.CloudStorageCustomParams);

        core.SaveArchive = VNApp::CreateSaveArchive(arguments);
        // The local save and the cloud save are given the same archive and the same encoder.
        const auto encoder = std::make_shared<SaveFileEncoder>();
        core.LocalSave = Add<VNLocalSave>(core.SaveArchive, encoder, VNApp::LocalSaveFilePath());
        app.CloudSave =
            CloudSaveFactory::Create(arguments.GameSaveManager, app.CloudStorage, core.SaveArchive, encoder);

        app.Audio = Add<VNAudio>();
        core.Clocks = VNApp::Register(VNRealWorldClocks::Create());

        const auto socialAnalytics = std::make_shared<SocialAnalytics>(analytics);
        app.Social = VNApp::Register(VNSocialFactory::Create(socialAnalytics));
        app.Login = Add<VNLogin>(app.Auth, app.Social, app.CloudSave, socialAnalytics);

        const auto shopAnalytics = std::make_shared<ShopAnalytics>(analytics);
        // Handed over through a static accessor instead of a constructor, before the shop is
        // created.
        VNProductProtected::shopAnalytics() = shopAnalytics;
        // The shop and the developer tools are given this concrete pointer, while app.Credits
        // exposes the same object by its contract alone.
        const auto credits =
            Add<CreditManager>(VNObjectSerializer::Instance(), app.RemoteConfig, VNTimer::Instance(), shopAnalytics);
        app.Credits = credits;
        app.Shop = VNApp::Register(ShopManager::Create(credits));

        VNApp::Register(VNPushNotificationsFactory::Create(app.Auth));
        app.Rating = VNApp::Register(RatingFactory::Create(appAnalytics));
        app.DevTools = std::make_shared<DevTools>(credits);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        VNAnalytics::Instance()->SetUserProperty(name, value);
    }

    void LogInstall(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) override
    {
        AppAnalytics(VNAnalytics::Instance()).LogInstall(deviceStatus, resumedApp, loadingTime);
    }
};

} // namespace

// The returned object holds no state of its own: the modules live in VNApp's sets, so a second
// instance would fill the same slots.
std::shared_ptr<IAppModules> LibraryModules()
{
    return std::make_shared<AppModules>();
}

} // namespace VNCore
