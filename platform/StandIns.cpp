#include "platform/StandIns.h"

#include "platform/Sdk.h"
#include "platform/ads/standin/AdStandIns.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/audio/LocalDeviceAudio.h"
#include "platform/crashes/LocalCrashReporter.h"
#include "platform/identity/LocalIdentity.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "platform/social/LocalSocial.h"
#include "platform/startup/StartupSdks.h"
#include "platform/storage/LocalCloudStorage.h"
#include "platform/webview/RecordingWebView.h"

namespace Platform {

void InstallStandIns()
{
    InstallStartupStandIns();
    Install<CrashReporter>(std::make_shared<LocalCrashReporter>());
    InstallLocalAnalytics();
    Install<IdentitySdk>(std::make_shared<LocalIdentity>());
    Install<RemoteConfigSdk>(std::make_shared<LocalRemoteConfig>());
    Install<SocialSdk>(std::make_shared<LocalSocial>());
    Install<CloudStorageSdk>(std::make_shared<LocalCloudStorage>());
    Install<NotificationSdk>(std::make_shared<LocalNotifications>());
    Install<DeviceAudioSdk>(std::make_shared<LocalDeviceAudio>());
    Install<WebViewSdk>(std::make_shared<RecordingWebViewSdk>());
    InstallAdStandIns();
}

} // namespace Platform
