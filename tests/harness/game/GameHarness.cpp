#include "tests/harness/game/GameHarness.h"

#include "app/Launch.h"
#include "platform/webview/RecordingWebView.h"

void GameHarness::Start()
{
    ServerHarness::Start();
    Zarvex::Launch();
    // The real browser runs on its own clock, and trips the sanitizers.
    Platform::Install<Platform::WebViewSdk>(std::make_shared<Platform::RecordingWebViewSdk>());
}
