import QtQuick
import QtWebEngine
import Lockerfray.Engine
import Lockerfray.Platform

WebEngineView {
    id: root

    required property BrowserWebView view
    property rect area
    // The page is drawn at the window's own resolution and scaled back, so that its text stays sharp.
    readonly property real sharpness: Math.max(0.25, Display.pixelRatio / Screen.devicePixelRatio)

    x: area.x
    y: area.y
    width: area.width * sharpness
    height: area.height * sharpness
    scale: 1 / sharpness
    transformOrigin: Item.TopLeft
    zoomFactor: sharpness
    visible: false
    backgroundColor: Theme.cream

    onContextMenuRequested: request => request.accepted = true

    // Without a handler the browser hands a page's errors to the game's log as errors of its own, with a stack of the
    // browser's libraries alone.
    onJavaScriptConsoleMessage: (level, message) => root.view.reportConsoleMessage(
                                    level === WebEngineView.ErrorMessageLevel, message, root.url)

    onNavigationRequested: request => {
        if (!root.view.mayOpen(request.url))
            request.action = WebEngineNavigationRequest.IgnoreRequest;
    }

    onLoadingChanged: info => {
        // The browser's own errors have negative codes.
        const isServerStatus = info.errorCode > 0;
        if (info.status === WebEngineView.LoadStartedStatus)
            root.view.reportStarted(info.url);
        else if (info.status === WebEngineView.LoadSucceededStatus || isServerStatus)
            root.view.reportLoaded(info.url);
        else if (info.status === WebEngineView.LoadFailedStatus)
            root.view.reportError(info.url);
    }
}
