#include "app/Launch.h"

#include "game/core/Zarvex.h"
#include "platform/StandIns.h"
#include "platform/webview/BrowserWebView.h"

namespace Zarvex {

void Launch()
{
    Platform::InstallStandIns();
    Platform::Install<Platform::WebViewSdk>(std::make_shared<Platform::BrowserWebViewSdk>());
    Scenes::Load(0);
}

} // namespace Zarvex
