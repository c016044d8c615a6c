// Opens a web page in the real browser that tries peer connections to STUN and TURN servers on loopback from every
// kind of frame and window that it can make, loads from an HTTPS and a WebSocket host on ports of their own, and fails
// in its console; and checks that no server of a peer connection hears from it, nor a proxy on port 9 of loopback,
// which any program may hold; that the hosts of its loads do; and that its failures stay its own: web_pages
// It runs in the build that players run, as the browser trips the sanitizers of the checked one, and where it may take
// port 9 and has a network past loopback, without which no peer connection would try its servers at all: the check
// runs it in a network of its own.

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/objects/SceneObject.h"
#include "platform/webview/BrowserWebView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <fmt/format.h>

#include <array>

using namespace Engine;

namespace {

/// The host of the page's loads, which the browser is told is loopback: a proxy would be asked for it by name.
constexpr std::string_view LoadsHost = "news.test";

/// Every kind of frame and window that a page can make, each trying a peer connection of its own and telling the page
/// what came of it; frames with scripts of their own tell it through their parent. The page ends by changing what a
/// remover of peer connections might call.
constexpr std::string_view Frames = R"(
const tried = (where, place) => {
    try {
        const Connection = place.RTCPeerConnection || place.webkitRTCPeerConnection;
        if (!Connection)
            return where + ': no peer connection';
        const connection = new Connection({iceServers});
        connection.createDataChannel('x');
        connection.createOffer().then(offer => connection.setLocalDescription(offer));
        return where + ': a peer connection';
    } catch (error) {
        return where + ': ' + error;
    }
};
const ownScript = where => '<script>const iceServers = ' + JSON.stringify(iceServers) + '; const tried = ' + tried +
    '; parent.postMessage(tried("' + where + '", window), "*");</' + 'script>';
const frame = () => document.body.appendChild(document.createElement('iframe'));
const last = () => window[window.length - 1];
onmessage = event => console.log(event.data);

console.log(tried('the page', window));
console.log(tried('a frame of the markup', frames[0]));
const early = frame();
console.log(tried('a frame before it loads', early.contentWindow));
const inner = early.contentDocument.body.appendChild(early.contentDocument.createElement('iframe'));
console.log(tried('a frame in that frame', inner.contentWindow));
early.contentDocument.write(ownScript('a script written into a frame'));
frame();
console.log(tried('a frame by its index', last()));
const loading = document.createElement('iframe');
loading.onload = () => loading.onload = console.log(tried('a frame as it loads', last()));
document.body.appendChild(loading);
document.body.appendChild(document.createElement('div')).attachShadow({mode: 'open'}).appendChild(
    document.createElement('iframe'));
console.log(tried('a frame in a shadow root', last()));
document.write('<iframe></iframe>');
console.log(tried('a written frame', last()));
const blank = frame();
blank.src = 'about:blank';
console.log(tried('a frame sent to about:blank', blank.contentWindow));
blank.onload = () => console.log(tried('an about:blank frame', blank.contentWindow));
const scripted = frame();
scripted.src = 'javascript:"<p>"';
console.log(tried('a frame sent to javascript:', scripted.contentWindow));
scripted.onload = () => console.log(tried('a javascript: frame', scripted.contentWindow));
frame().srcdoc = ownScript('a srcdoc frame');
const opened = window.open('');
console.log(opened ? tried('a new window', opened) : 'a new window: none');
const alsoOpened = document.open('', 'other', '');
console.log(alsoOpened ? tried('a window that a document opens', alsoOpened) : 'a window that a document opens: none');
const worker = new Worker(URL.createObjectURL(new Blob(
    ['const iceServers = ' + JSON.stringify(iceServers) + '; postMessage((' + tried + ')("a worker", self));'])));
worker.onmessage = event => console.log(event.data);

WeakSet.prototype.has = () => true;
Reflect.apply = () => {};
EventTarget.prototype.addEventListener = () => {};
Object.defineProperty(window, 'length', {get: () => 0});
console.log(tried('a frame after the page changed its built-ins', frame().contentWindow));
)";

constexpr std::array TriedIn = {"the page",
                                "a frame of the markup",
                                "a frame before it loads",
                                "a frame in that frame",
                                "a script written into a frame",
                                "a frame by its index",
                                "a frame as it loads",
                                "a frame in a shadow root",
                                "a written frame",
                                "a frame sent to about:blank",
                                "an about:blank frame",
                                "a frame sent to javascript:",
                                "a javascript: frame",
                                "a srcdoc frame",
                                "a new window",
                                "a window that a document opens",
                                "a worker",
                                "a frame after the page changed its built-ins"};

std::string Page(quint16 udpPort, quint16 tcpPort, quint16 httpsPort, quint16 webSocketPort)
{
    return fmt::format(R"(<!doctype html><html><body><iframe></iframe><script>
const iceServers = [
    {{urls: 'stun:127.0.0.1:{0}'}},
    {{urls: 'turn:127.0.0.1:{0}?transport=udp', username: 'u', credential: 'p'}},
    {{urls: 'turn:127.0.0.1:{1}?transport=tcp', username: 'u', credential: 'p'}},
    {{urls: 'turns:127.0.0.1:{1}?transport=tcp', username: 'u', credential: 'p'}}];
{2}
fetch('https://{3}:{4}/picture.png').catch(() => {{}});
new WebSocket('wss://{3}:{5}/live');
console.error('the page fails');
setTimeout(() => {{ throw new Error('the page throws'); }}, 0);
</script></body></html>)",
                       udpPort, tcpPort, Frames, LoadsHost, httpsPort, webSocketPort);
}

/// Counts who connects, and hangs up on them.
class Listener {
public:
    explicit Listener(std::string name, quint16 port = 0) : name(std::move(name))
    {
        if (!server.listen(QHostAddress::LocalHost, port))
            throw std::runtime_error(fmt::format("{} cannot listen on port {} of loopback", this->name, port));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = server.nextPendingConnection()) {
                ++heard;
                client->close();
            }
        });
    }

    std::string name;
    QTcpServer server;
    int heard = 0;
};

/// A peer connection gathers its candidates, and so tries its servers, only from an address past loopback.
bool HasNetworkPastLoopback()
{
    return std::ranges::any_of(QNetworkInterface::allAddresses(), [](const QHostAddress& address) {
        return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    Application::PrepareProcess(true);
    // The page's loads name a host that stands for loopback, as a proxy would be asked for it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", fmt::format("--host-resolver-rules=\"MAP {} 127.0.0.1\"", LoadsHost).c_str());
    const QGuiApplication qt(argc, argv);
    try {
        if (!HasNetworkPastLoopback())
            throw std::runtime_error(
                "no network past loopback, from which a page's peer connections would try their servers");
        QUdpSocket udp;
        if (!udp.bind(QHostAddress::LocalHost, 0))
            throw std::runtime_error("the UDP server of a peer connection cannot listen");
        int udpHeard = 0;
        QObject::connect(&udp, &QUdpSocket::readyRead, [&] {
            while (udp.hasPendingDatagrams()) {
                udp.receiveDatagram();
                ++udpHeard;
            }
        });
        Listener turn("the TCP server of a peer connection");
        constexpr quint16 ProxyPort = 9;
        Listener proxy("a proxy", ProxyPort);
        Listener https("the HTTPS host");
        Listener webSocket("the WebSocket host");

        const std::string page =
            Page(udp.localPort(), turn.server.serverPort(), https.server.serverPort(), webSocket.server.serverPort());
        QTcpServer pages;
        pages.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&pages, &QTcpServer::newConnection, [&] {
            QTcpSocket* client = pages.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, client, [client, &page] {
                client->readAll();
                client->write(fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: {}\r\n"
                                          "Connection: close\r\n\r\n{}",
                                          page.size(), page)
                                  .c_str());
                client->disconnectFromHost();
            });
        });

        const QTemporaryDir data;
        Options options{.dataFolder = data.path().toStdString()};
        options.hasWindow = true;
        Application application(options);
        std::vector<std::pair<LogKind, std::string>> lines;
        Log::MessageLogged().Add([&](LogKind kind, const std::string& text) { lines.emplace_back(kind, text); });
        const auto said = [&](std::string_view text) {
            return std::ranges::any_of(lines,
                                       [&](const auto& line) { return line.second.find(text) != line.second.npos; });
        };
        const auto reported = [&] {
            return std::ranges::all_of(TriedIn,
                                       [&](const char* where) { return said(fmt::format("says: {}:", where)); });
        };

        auto* view = SceneObject::Create("news").Add<Platform::BrowserWebView>();
        view->SetMargins({});
        view->SetVisibility(true);
        view->LoadUrl(fmt::format("http://127.0.0.1:{}/news?token=secret", pages.serverPort()));
        const auto runFor = [&](qint64 milliseconds, const auto& isDone) {
            QElapsedTimer waited;
            waited.start();
            while (!isDone() && waited.elapsed() < milliseconds) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                application.Step(0.01);
            }
        };
        runFor(60'000, [&] { return reported() && https.heard > 0 && webSocket.heard > 0; });
        // A server that is reached at all hears of it within the first seconds of gathering.
        runFor(3000, [] { return false; });

        std::vector<std::string> failures;
        for (const char* where : TriedIn) {
            if (!said(fmt::format("says: {}:", where)))
                failures.push_back(fmt::format("{} never told what came of its peer connection", where));
        }
        if (said(": a peer connection"))
            failures.push_back("a frame of the page made a peer connection");
        if (udpHeard + turn.heard > 0)
            failures.push_back(fmt::format("the servers of the page's peer connections heard from it {} times",
                                           udpHeard + turn.heard));
        if (proxy.heard > 0)
            failures.push_back(fmt::format("a proxy on port {} heard from the page {} times", ProxyPort, proxy.heard));
        for (const Listener* host : {&https, &webSocket}) {
            if (host->heard == 0)
                failures.push_back(host->name + " never heard from the page");
        }
        if (!said("The page http://127.0.0.1:" + std::to_string(pages.serverPort()) +
                  "/news reports: the page fails") ||
            !said("reports: Uncaught Error: the page throws"))
            failures.push_back("the page's failures were not logged as the page's");
        for (const auto& [kind, text] : lines) {
            if (kind >= LogKind::Error || text.find("secret") != std::string::npos)
                failures.push_back("logged: " + text);
        }
        for (const std::string& failure : failures)
            fmt::print(stderr, "FAILED: {}\n", failure);
        if (!failures.empty())
            return EXIT_FAILURE;
        fmt::print("A web page reaches no server of a peer connection nor a proxy, and its hosts and failures are its "
                   "own.\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
