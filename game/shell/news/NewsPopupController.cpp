/*
 * Loads the news page into a child web view once the scene starts; closing that view removes the
 * very scene that the news service added.
 */
#include "game/shell/news/NewsPopupController.h"

#include "game/core/analytics/AnalyticsService.h"
#include "game/shell/news/NewsService.h"
#include "modules/webview/WebViewWrapper.h"

namespace Zarvex {

void NewsPopupController::Start()
{
    auto* webView = Object().GetInChildren<WebViewWrapper>();
    webView->LoadUrl(NewsService::GetNewsUrl());
    webView->OnWebViewClosed.Add([] { Scenes::Remove(NewsService::SceneName); });
    GameServices::GetService<AnalyticsService>()->UpdateCurrentScreen("NewsPopup");
}

} // namespace Zarvex
