#include "platform/webview/BrowserWebView.h"

#include "engine/app/Stage.h"
#include "engine/device/Resources.h"
#include "engine/device/Screen.h"

#include <unistd.h>

namespace Platform {

void BrowserWebView::SetMargins(QMargins margins)
{
    if (QQuickItem* item = Page().Item()) {
        const QRectF onScreen = QRectF(0, 0, Screen::Width(), Screen::Height()).marginsRemoved(margins);
        item->setProperty("area", Object().Item()->mapRectFromItem(&Stage::Current(), onScreen));
    }
}

void BrowserWebView::SetVisibility(bool visible)
{
    if (Page())
        Page().SetActive(visible);
}

void BrowserWebView::Load(const QUrl& url)
{
    if (Page())
        Page().SetProperty("url", url);
    else
        reportError(url);
}

SceneObject BrowserWebView::Page()
{
    if (page)
        return *page;

    // The browser refuses to start its sandbox as root, which is who runs things in containers.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    page.emplace();
    RunLogged([this] {
        page = Instantiate(Resources::LoadTemplate("WebView/Page"), Object(), {{"view", QVariant::fromValue(this)}});
    });
    return *page;
}

Task<> BrowserWebView::Report(const Event<const std::string&>* event, QUrl url)
{
    // The browser calls between frames and through QML, which no exception of a handler may pass.
    co_await NextFrame();
    event->Raise(url.toString().toStdString());
}

} // namespace Platform
