#pragma once

#include "engine/widgets/Button.h"
#include "framework/VNCore.h"

#include <string>

namespace Platform {
class WebView;
}

namespace VNCore {

/// A panel that shows a web page over one of its rectangles, until its close button destroys it.
/// A scene places a WebViewPanel, which carries one.
class WebViewWrapper : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(QObject* webViewBody MEMBER webViewBody REQUIRED)

public:
    /// Also works before the panel is active.
    void LoadUrl(const std::string& url);

    Event<const std::string&> OnUrlError;
    Event<const std::string&> OnUrlStarted;
    Event<const std::string&> OnUrlLoaded;
    /// Raised before the panel is destroyed.
    Event<> OnWebViewClosed;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Platform::WebView& View();
    void SetMarginsFromRectTransform();
    void Close();

    QPointer<Button> closeButton;
    SceneObject webViewBody;
    QPointer<Platform::WebView> webViewObject;
};

} // namespace VNCore
