// Loaded with the browser, so that the game does not load the browser's libraries before it needs them.

#include "engine/core/Log.h"
#include "engine/net/Http.h"

#include <QQuickWebEngineProfile>
#include <QVariant>
#include <QWebEngineScript>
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

/// Takes peer connections from every frame and window of a page before its scripts may reach them. Their sockets go
/// past the guard of requests, to any host and port by TCP, and no switch of the browser keeps them from it. The
/// browser runs this before the scripts of each document that it loads, but not in those that it makes itself: the
/// first empty document of a frame or a window, and "about:blank". So each document takes them from such a frame as
/// soon as it is there, and from a window that it opens. The document of a "javascript:" address is one of those too,
/// and its own scripts run before anything else can: nothing here reaches that one.
/// What this calls is taken before the page runs, and any other document is changed before the page can reach it.
constexpr auto PeerConnectionsRemover = R"js((() => {
    const apply = Reflect.apply;
    const describe = Object.getOwnPropertyDescriptor;
    const frameCount = describe(window, 'length').get;
    const viewOf = describe(Document.prototype, 'defaultView').get;
    const targetOf = describe(Event.prototype, 'currentTarget').get;
    const listen = EventTarget.prototype.addEventListener;
    const Observer = MutationObserver;
    const observe = MutationObserver.prototype.observe;
    const guarded = new WeakSet();
    const isGuarded = WeakSet.prototype.has;
    const keep = WeakSet.prototype.add;

    const sweep = place => {
        let document;
        try {
            document = place.document;
        } catch (error) {
            return; // A frame of another origin holds a document that the browser loaded, which runs this itself.
        }
        if (!document)
            return;
        if (apply(isGuarded, guarded, [document]))
            return sweepFrames(place);
        apply(keep, guarded, [document]);
        delete place.RTCPeerConnection;
        delete place.webkitRTCPeerConnection;
        listenTo(place);
        apply(observe, new Observer(() => sweep(place)), [document, {__proto__: null, childList: true, subtree: true}]);
        wrapOpening(place);
        sweepFrames(place);
    };
    const sweepFrames = place => {
        const count = apply(frameCount, place, []);
        for (let i = 0; i < count; ++i)
            sweep(place[i]);
    };

    // A frame that a script inserts is there before the call returns, and the parser's before its next script runs;
    // the first document of a frame may load before the call that inserts it returns, and a frame's later documents
    // are seen as they load. The same functions are listened with each time, so that each is listened once.
    const onInserted = event => sweep(apply(targetOf, event, []));
    const onLoaded = event => sweep(apply(viewOf, apply(targetOf, event, []), []));
    const listenTo = place => {
        apply(listen, place, ['DOMNodeInserted', onInserted, true]);
        apply(listen, place.document, ['load', onLoaded, true]);
    };

    // Opening a document drops the listeners of its window, and writing one may open it.
    const wrapOpening = place => {
        const documents = place.Document.prototype;
        const names = ['open', 'write', 'writeln'];
        for (let i = 0; i < names.length; ++i) {
            const original = documents[names[i]];
            documents[names[i]] = function (...texts) {
                let opened;
                try {
                    return opened = apply(original, this, texts);
                } finally {
                    let view = null;
                    try {
                        view = apply(viewOf, this, []);
                    } catch (error) {
                    }
                    if (view) {
                        listenTo(view);
                        sweep(view);
                    }
                    // Opened with an address, a document opens a window.
                    sweep(opened);
                }
            };
        }
        const open = place.open;
        place.open = function (...how) {
            const opened = apply(open, this, how);
            if (opened)
                sweep(opened);
            return opened;
        };
    };

    sweep(window);
})();)js";

/// Adds the remover of peer connections to the profile's scripts.
bool RemovePeerConnections(QQuickWebEngineProfile* profile)
{
    QWebEngineScript script;
    script.setName("lockerfrayNoPeerConnections");
    script.setSourceCode(PeerConnectionsRemover);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    QObject* scripts = profile->property("userScripts").value<QObject*>();
    return scripts && QMetaObject::invokeMethod(scripts, "insert", Q_ARG(QWebEngineScript, script));
}

} // namespace

/// Guards the requests of the web view given, and of every view that shares its profile, and keeps their pages from
/// making peer connections. False if it cannot.
extern "C" Q_DECL_EXPORT bool LockerfrayGuardRequests(QObject* view)
{
    auto* profile = view->property("profile").value<QQuickWebEngineProfile*>();
    if (!profile)
        return false;
    constexpr auto guarded = "lockerfrayGuarded";
    if (!profile->property(guarded).toBool()) {
        if (!RemovePeerConnections(profile))
            return false;
        profile->setUrlRequestInterceptor(new RequestGuard(profile));
        profile->setProperty(guarded, true);
    }
    return true;
}
