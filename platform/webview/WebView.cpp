/*
 * Passes an allowed address on to the subclass's Load; any other is logged and raises OnError with
 * the text as given.
 */
#include "platform/webview/WebView.h"

#include "engine/net/Http.h"

namespace Platform {

void WebView::LoadUrl(const std::string& url)
{
    const QUrl address(QString::fromStdString(url));
    if (IsWebAddress(address))
        return Load(address);

    Log::Warning("The web view refused to open \"{}\"", url);
    OnError.Raise(url);
}

bool WebView::IsWebAddress(const QUrl& url)
{
    return Http::IsAllowed(url);
}

} // namespace Platform
