#include "modules/webview/WebViewWrapper.h"

#include "engine/app/Stage.h"
#include "engine/device/Screen.h"
#include "framework/screens/VNBackKeyManager.h"
#include "platform/webview/WebView.h"

namespace VNCore {

void WebViewWrapper::LoadUrl(const std::string& url)
{
    View().LoadUrl(url);
}

void WebViewWrapper::Awake()
{
    closeButton->OnClick.Add(this, &WebViewWrapper::Close);
    // On a phone the back key closes the page, as its button does; the handler goes with the page.
    VNBackKeyManager::RegisterRecurringBackKeyEvent([this] { Close(); });
    View();
}

void WebViewWrapper::Start()
{
    SetMarginsFromRectTransform();
    View().SetVisibility(true);
}

void WebViewWrapper::OnDestroy()
{
    if (closeButton)
        closeButton->OnClick.Clear();
    if (VNBackKeyManager::Exists())
        VNBackKeyManager::DeRegisterBackKeyEvent();
}

Platform::WebView& WebViewWrapper::View()
{
    if (!webViewObject) {
        webViewObject = Platform::Sdk<Platform::WebViewSdk>().AddTo(SceneObject::Create("WebViewObject", Object()));
        webViewObject->OnError.Add(this, [this](const std::string& url) { OnUrlError.Raise(url); });
        webViewObject->OnStarted.Add(this, [this](const std::string& url) { OnUrlStarted.Raise(url); });
        webViewObject->OnLoaded.Add(this, [this](const std::string& url) { OnUrlLoaded.Raise(url); });
    }
    return *webViewObject;
}

void WebViewWrapper::SetMarginsFromRectTransform()
{
    const QQuickItem& body = *webViewBody.Item();
    const QRectF area = body.mapRectToItem(&Stage::Current(), body.boundingRect());
    View().SetMargins({int(area.left()), int(area.top()), int(Screen::Width() - area.right()),
                       int(Screen::Height() - area.bottom())});
}

void WebViewWrapper::Close()
{
    OnWebViewClosed.Raise();
    View().Object().Destroy();
    Object().Destroy();
}

} // namespace VNCore
