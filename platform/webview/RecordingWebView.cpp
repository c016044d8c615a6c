#include "platform/webview/RecordingWebView.h"

#include "engine/net/Http.h"

namespace Platform {

/// A browser gives up on a page that stops arriving, and so does this one.
constexpr double PageTimeoutSeconds = 30;

void RecordingWebView::Load(const QUrl& url)
{
    urls.push_back(url.toString(QUrl::FullyEncoded).toStdString());
    Fetch(urls.back());
}

Task<> RecordingWebView::Fetch(std::string url)
{
    OnStarted.Raise(url);
    const HttpResponse page = co_await Http::Send({.url = url, .timeout = PageTimeoutSeconds});
    (page.IsNetworkError() ? OnError : OnLoaded).Raise(url);
}

} // namespace Platform
