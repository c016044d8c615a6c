#pragma once

#include "platform/Sdk.h"

#include <QMargins>

#include <string>

namespace Platform {

/// An opaque web view that is drawn over the app. It is hidden at first, and ends with the object that carries it.
class WebView : public Engine::Behaviour {
    Q_OBJECT

public:
    /// Whole units from each edge of the screen.
    virtual void SetMargins(QMargins margins) = 0;
    virtual void SetVisibility(bool visible) = 0;
    /// Anything but an HTTPS or a loopback HTTP address is a load error.
    void LoadUrl(const std::string& url);

    /// Each is raised with the page's address. A server's error status is a page like any other.
    Event<const std::string&> OnStarted;
    Event<const std::string&> OnLoaded;
    Event<const std::string&> OnError;

protected:
    static bool IsWebAddress(const QUrl& url);
    virtual void Load(const QUrl& url) = 0;
};

/// The plug-in that makes web views.
class WebViewSdk {
public:
    virtual ~WebViewSdk() = default;

    virtual WebView* AddTo(SceneObject object) = 0;
};

} // namespace Platform
