#include "platform/StandIns.h"

#include "platform/Sdk.h"
#include "platform/ads/standin/AdStandIns.h"
#include "platform/crashes/LocalCrashReporter.h"
#include "platform/startup/StartupSdks.h"
#include "platform/webview/RecordingWebView.h"

namespace Platform {

void InstallStandIns()
{
    InstallStartupStandIns();
    Install<CrashReporter>(std::make_shared<LocalCrashReporter>());
    Install<WebViewSdk>(std::make_shared<RecordingWebViewSdk>());
    InstallAdStandIns();
}

} // namespace Platform
