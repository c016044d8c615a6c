#pragma once

#include "platform/webview/WebView.h"

namespace Platform {

/// A web view on Qt WebEngine, which is imported from QML on first use so that start-up does not pay for it.
class BrowserWebView : public Platform::WebView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The plug-in makes web views")

public:
    void SetMargins(QMargins margins) override;
    void SetVisibility(bool visible) override;

    /// For the page.
    Q_INVOKABLE bool mayOpen(const QUrl& url) const { return IsWebAddress(url); }
    Q_INVOKABLE void reportStarted(const QUrl& url) { Report(&OnStarted, url); }
    Q_INVOKABLE void reportLoaded(const QUrl& url) { Report(&OnLoaded, url); }
    Q_INVOKABLE void reportError(const QUrl& url) { Report(&OnError, url); }
    /// A line of the page's console, an error of its script among them: the page's own business, so never an error of
    /// the game's, and named by the page's address without what its query or user may hold.
    Q_INVOKABLE void reportConsoleMessage(bool isError, const QString& message, const QUrl& address) const;

private:
    void Load(const QUrl& url) override;

    /// None when the browser is not installed.
    SceneObject Page();
    Task<> Report(const Event<const std::string&>* event, QUrl url);

    std::optional<SceneObject> page;
};

/// Makes web views that show real pages.
class BrowserWebViewSdk : public WebViewSdk {
public:
    WebView* AddTo(SceneObject object) override { return object.Add<BrowserWebView>(); }
};

} // namespace Platform
