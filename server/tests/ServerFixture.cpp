/*
 * Runs the server inside the test process and calls it over HTTP. Send only starts a request; Call
 * then turns the Qt event loop through Await until the reply is finished. Get, Post and
 * RequestRoom add their path and the game token on top of Call.
 */
#include "server/tests/ServerFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkReply>

namespace Server {

ServerFixture::ServerFixture()
{
    Restart();
    guest = server->CreateGuest();
}

void ServerFixture::Restart()
{
    // The old server goes before the new one is built, so two never share the data folder. The
    // folder and the clock belong to the fixture and outlast the restart.
    server.reset();
    network = std::make_unique<QNetworkAccessManager>();
    // The clock function reads the fixture's time at every call, so a test moves the server's time
    // just by changing now.
    server = std::make_unique<LocalServer>(Options{.dataDir = folder.path().toStdString(),
                                                   .clock = [this] { return now; },
                                                   .adminKey = "admin-key",
                                                   .logToken = "log-token"});
}

void ServerFixture::Await(const std::function<bool()>& condition)
{
    // The limit is a minute of real time, whatever the test does to its own clock. The condition
    // is checked before the limit, so an event that came in time is not lost.
    const QDeadlineTimer hang(std::chrono::minutes(1));
    while (!condition()) {
        if (hang.hasExpired())
            throw std::runtime_error("The awaited event never came");
        QCoreApplication::processEvents();
    }
}

QNetworkReply* ServerFixture::Send(const std::string& method, const std::string& path, const std::string& body,
                                   const Headers& headers)
{
    QNetworkRequest request(QString::fromStdString(server->HttpUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.c_str(), value.c_str());
    return network->sendCustomRequest(request, method.c_str(), QByteArray::fromStdString(body));
}

Answer ServerFixture::Call(const std::string& method, const std::string& path, const std::string& body,
                           const Headers& headers)
{
    QNetworkReply* reply = Send(method, path, body, headers);
    Await([reply] { return reply->isFinished(); });
    // Without an HTTP answer the attribute is missing and the status becomes 0.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll().toStdString(),
            reply->rawHeader("X-Vendrel-ISO-Date").toStdString()};
}

Answer ServerFixture::Get(const std::string& path)
{
    // The token is read at each call, so a test can put another into guest.
    return Call("GET", "/lockerfray/v1" + path, "", {{GameToken, guest.idToken}});
}

Answer ServerFixture::Post(const std::string& path, const std::string& body)
{
    return Call("POST", "/lockerfray/v1" + path, body, {{GameToken, guest.idToken}});
}

Answer ServerFixture::RequestRoom(const Guest& as, const std::string& query)
{
    return Call("GET", "/zarvex-alpha-mm-api/v1/actions/request-room?" + query, "", {{GameToken, as.idToken}});
}

} // namespace Server
