// Loaded with the browser, so that the game does not load the browser's libraries before it needs them.

#include "engine/core/Log.h"
#include "engine/net/Http.h"

#include <QQuickWebEngineProfile>
#include <QVariant>
#include <QWebEngineUrlRequestInterceptor>

namespace {

/// Holds every request of a page, its pictures, scripts and frames too, to the rule of the game's own requests.
class RequestGuard final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        const QUrl& url = request.requestUrl();
        if (Engine::Http::MayPageLoad(url))
            return;

        request.block(true);
        // The query and the user may carry a secret.
        const QUrl shown = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
        Engine::Log::Warning("The web view refused to load \"{}\"", shown.toString().toStdString());
    }
};

} // namespace

/// Guards the requests of the web view given, and of every view that shares its profile. False if it has none.
extern "C" Q_DECL_EXPORT bool LockerfrayGuardRequests(QObject* view)
{
    auto* profile = view->property("profile").value<QQuickWebEngineProfile*>();
    if (!profile)
        return false;
    constexpr auto guarded = "lockerfrayGuarded";
    if (!profile->property(guarded).toBool()) {
        profile->setUrlRequestInterceptor(new RequestGuard(profile));
        profile->setProperty(guarded, true);
    }
    return true;
}
