#include "platform/webview/BrowserWebView.h"

#include "engine/app/Stage.h"
#include "engine/device/Resources.h"
#include "engine/device/Screen.h"

#include <dlfcn.h>
#include <unistd.h>

namespace Platform {
namespace {

/// Holds every request of the page to the game's rule. The guard comes with the browser, in a library of its own.
bool GuardRequests(QObject* page)
{
    using Guard = bool (*)(QObject*);
    static void* const library = dlopen("liblockerfray-webview-guard.so", RTLD_NOW | RTLD_LOCAL);
    const auto guard = library ? reinterpret_cast<Guard>(dlsym(library, "LockerfrayGuardRequests")) : nullptr;
    if (!guard) {
        Log::Error("The web view cannot guard what its pages load: {}", dlerror());
        return false;
    }
    return guard(page);
}

} // namespace

void BrowserWebView::reportConsoleMessage(bool isError, const QString& message, const QUrl& address) const
{
    // A page may write whatever it likes, as often as it likes.
    constexpr qsizetype LongestMessage = 500;
    const QUrl shown = address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const std::string text = message.left(LongestMessage).toStdString();
    if (isError)
        Log::Warning("The page {} reports: {}", shown.toString().toStdString(), text);
    else
        Log::Info("The page {} says: {}", shown.toString().toStdString(), text);
}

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
    // A page's peer connections would reach any host on any port by UDP and TCP, where the guard of its requests never
    // sees them. The guard takes them from the page's frames; the browser is started to give them no UDP besides,
    // which holds for every frame. It has no switch for their TCP. The browser reads this once, when it starts.
    static const bool isWithoutPeerConnections = [] {
        constexpr std::string_view Flags = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + ' ' + Flags.data()).trimmed());
        return true;
    }();
    Q_UNUSED(isWithoutPeerConnections);

    page.emplace();
    RunLogged([this] {
        const SceneObject made =
            Instantiate(Resources::LoadTemplate("WebView/Page"), Object(), {{"view", QVariant::fromValue(this)}});
        // A page whose requests go unchecked would be worse than none.
        if (GuardRequests(made.Item()))
            page = made;
        else
            made.Destroy();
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
