#include "platform/webview/RecordingWebView.h"

#include "engine/net/Http.h"

namespace Platform {

void RecordingWebView::Load(const QUrl& url)
{
    urls.push_back(url.toString(QUrl::FullyEncoded).toStdString());
    Fetch(urls.back());
}

Task<> RecordingWebView::Fetch(std::string url)
{
    OnStarted.Raise(url);
    const HttpResponse page = co_await Http::Send({.url = url});
    (page.IsNetworkError() ? OnError : OnLoaded).Raise(url);
}

} // namespace Platform
