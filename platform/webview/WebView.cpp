#include "platform/webview/WebView.h"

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
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

} // namespace Platform
