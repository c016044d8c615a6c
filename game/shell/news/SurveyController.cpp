/*
 * Starts the chosen survey in a child web view. Its handlers are attached before loading begins,
 * so that even an immediate load event lifts the overlay.
 */
#include "game/shell/news/SurveyController.h"

#include "game/shell/news/SurveyService.h"
#include "modules/webview/WebViewWrapper.h"

namespace Zarvex {

void SurveyController::Start()
{
    auto* webView = Object().GetInChildren<WebViewWrapper>();
    webView->OnUrlLoaded.Add(this, [this] { loadingOverlay.SetActive(false); });
    webView->OnWebViewClosed.Add([] { Scenes::Remove(SurveyService::SceneName); });
    webView->LoadUrl(GameServices::GetService<SurveyService>()->GetCurrentSurveyAddress());
}

} // namespace Zarvex
