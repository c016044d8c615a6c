#include "platform/StandIns.h"

#include "platform/Sdk.h"
#include "platform/ads/standin/AdStandIns.h"
#include "platform/webview/RecordingWebView.h"

namespace Platform {

void InstallStandIns()
{
    Install<WebViewSdk>(std::make_shared<RecordingWebViewSdk>());
    InstallAdStandIns();
}

} // namespace Platform
