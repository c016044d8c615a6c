#pragma once

#include "platform/webview/WebView.h"

#include <vector>

namespace Platform {

/// A web view that draws nothing and keeps what it was asked. It fetches its pages, so loading can fail.
class RecordingWebView : public Platform::WebView {
    Q_OBJECT

public:
    void SetMargins(QMargins value) override { margins = value; }
    void SetVisibility(bool visible) override { isVisible = visible; }

    QMargins margins;
    bool isVisible = false;
    std::vector<std::string> urls;

private:
    void Load(const QUrl& url) override;
    Task<> Fetch(std::string url);
};

/// Makes recording web views, which a test reaches with Find.
class RecordingWebViewSdk : public WebViewSdk {
public:
    WebView* AddTo(SceneObject object) override { return object.Add<RecordingWebView>(); }
};

} // namespace Platform
