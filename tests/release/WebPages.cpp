// Opens a web page in the real browser that makes a peer connection to STUN and TURN servers of this machine and
// fails in its console, and checks that no server hears of it and that the page's failures stay the page's: web_pages
// It runs in the build that players run, as the browser trips the sanitizers of the checked one.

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

using namespace Engine;

namespace {

/// Where a page's peer connection may reach without any proxy: an address of this machine off loopback.
QHostAddress AddressOffLoopback()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address;
    }
    return {};
}

std::string Page(const QHostAddress& servers, quint16 udpPort, quint16 tcpPort)
{
    const std::string host = servers.toString().toStdString();
    return fmt::format(R"(<!doctype html><html><body><iframe></iframe><script>
const Connection = window.RTCPeerConnection || document.querySelector('iframe').contentWindow.RTCPeerConnection;
const connection = new Connection({{iceServers: [
    {{urls: 'stun:{0}:{1}'}},
    {{urls: 'turn:{0}:{1}?transport=udp', username: 'u', credential: 'p'}},
    {{urls: 'turn:{0}:{2}?transport=tcp', username: 'u', credential: 'p'}}]}});
connection.createDataChannel('x');
connection.onicecandidate = event => {{ if (!event.candidate) console.log('gathered'); }};
connection.createOffer().then(offer => connection.setLocalDescription(offer));
console.error('the page fails');
setTimeout(() => {{ throw new Error('the page throws'); }}, 0);
</script></body></html>)",
                       host, udpPort, tcpPort);
}

} // namespace

int main(int argc, char* argv[])
{
    Application::PrepareProcess(true);
    const QGuiApplication qt(argc, argv);
    try {
        const QHostAddress servers = AddressOffLoopback();
        if (servers.isNull())
            throw std::runtime_error("this machine has no address off loopback for the servers of a peer connection");
        QUdpSocket stun;
        QTcpServer turn;
        if (!stun.bind(servers, 0) || !turn.listen(servers, 0))
            throw std::runtime_error("the servers of a peer connection cannot listen");
        int heard = 0;
        QObject::connect(&stun, &QUdpSocket::readyRead, [&] {
            while (stun.hasPendingDatagrams()) {
                stun.receiveDatagram();
                ++heard;
            }
        });
        QObject::connect(&turn, &QTcpServer::newConnection, [&] {
            ++heard;
            turn.nextPendingConnection()->close();
        });

        const std::string page = Page(servers, stun.localPort(), turn.serverPort());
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
        runFor(60'000, [&] { return said("says: gathered"); });
        // A server that is reached at all hears of it within the first seconds of gathering.
        runFor(3000, [] { return false; });

        std::vector<std::string> failures;
        if (!said("says: gathered"))
            failures.push_back("the page never gathered the candidates of its peer connection");
        if (heard > 0)
            failures.push_back(fmt::format("the servers of the page's peer connection heard from it {} times", heard));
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
        fmt::print("A web page reaches no server of a peer connection, and its failures stay its own.\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
