/*
 * Takes HTTP requests from Qt, remembers them, and answers through the router or as an injected
 * fault demands. Answers are written to the socket as raw bytes, which lets a fault delay, cut or
 * withhold them. Those not finished at once wait in a shared list until Tick sends them or finds
 * that nobody awaits them, so delayed answers depend on Tick being called.
 */
#include "server/http/HttpListener.h"

#include "server/core/Backend.h"
#include "server/http/Loopback.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpServer>

#include <fmt/format.h>

namespace Server {
namespace {

constexpr std::size_t RememberedRequests = 2000;

Request ToRequest(const QHttpServerRequest& incoming)
{
    const QByteArray method =
        QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(incoming.method()));
    Request request{.method = method.toUpper().toStdString(),
                    .path = incoming.url().path(QUrl::FullyEncoded).toStdString(),
                    .body = incoming.body().toStdString()};
    for (const auto& [name, value] : incoming.query().queryItems(QUrl::FullyDecoded))
        request.query[name.toStdString()] = value.toStdString();
    // Names are lowercased so that lookups need not care how the client wrote them; lookups must
    // use lowercase.
    for (const auto& [name, value] : incoming.headers())
        request.headers[name.toLower().toStdString()] = value.toStdString();
    return request;
}

void Send(QTcpSocket* socket, std::string_view bytes)
{
    socket->write(bytes.data(), std::ssize(bytes));
    socket->flush();
}

} // namespace

HttpListener::HttpListener(const Router& routes, const Options& options) : router(routes), clock(options.clock)
{
    QTcpServer* server = ListenOnLoopback(options.port, this);
    // Asked of the server, not taken from the options, where 0 means that the system picks a port.
    port = server->serverPort();
    bind(server);
}

void HttpListener::Tick()
{
    // Takes the list out and leaves it empty, so that answers not yet due can be put back during
    // the loop.
    for (HeldAnswer& answer : std::exchange(held, {})) {
        if (!answer.IsAwaited())
            continue;
        if (clock() >= answer.due)
            Send(answer.socket, answer.bytes);
        else
            held.push_back(std::move(answer));
    }
}

int HttpListener::HeldRequests() const
{
    return static_cast<int>(std::ranges::count_if(held, &HeldAnswer::IsAwaited));
}

bool HttpListener::handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket)
{
    const Request request = ToRequest(incoming);
    // Recorded before faults are considered, so a request that gets no answer still shows up in
    // the tests' list.
    received.push_back(request);
    if (received.size() > RememberedRequests)
        received.pop_front();

    if (const auto fault = TakeFault(request))
        Misbehave(*fault, request, socket);
    else
        Send(socket, Serialize(router.Answer(request)));
    // Tells Qt that the request is taken care of, even when nothing has been sent; otherwise Qt
    // would treat it as unhandled.
    return true;
}

std::optional<Fault> HttpListener::TakeFault(const Request& request)
{
    for (Fault& fault : faults) {
        const bool methodMatches = fault.method.empty() || fault.method == request.method;
        if (fault.count > 0 && methodMatches && request.path.find(fault.path) != std::string::npos) {
            // A used-up fault stays in the list at 0 and is passed over, which lets the next match
            // apply. An empty fault path matches every request.
            --fault.count;
            return fault;
        }
    }
    return std::nullopt;
}

void HttpListener::Misbehave(const Fault& fault, const Request& request, QTcpSocket* socket)
{
    switch (fault.kind) {
    case Fault::Kind::Error: {
        Response response = Response::Error({fault.status, "An injected fault"});
        if (!fault.body.empty())
            response.body = fault.body;
        Send(socket, Serialize(response));
        break;
    }
    case Fault::Kind::Delay:
        // The work is done and its date header written now; only the sending waits. With the clock
        // at 1000 and a delay of 500, the first Tick at 1500 or later sends it.
        held.push_back({socket, Serialize(router.Answer(request)), clock() + fault.delay});
        break;
    case Fault::Kind::Silence:
        held.push_back({socket});
        break;
    case Fault::Kind::Garbage:
        Send(socket, Serialize(Response::Bytes("application/json", "<html>{\"garbage")));
        break;
    case Fault::Kind::Stall: {
        const Response response = router.Answer(request);
        const std::string bytes = Serialize(response);
        // Content-Length still states the full body, so the client keeps waiting. With 150 bytes
        // of headers and a body of 100, 200 of the 250 bytes go out.
        Send(socket, bytes.substr(0, bytes.size() - response.body.size() / 2));
        held.push_back({socket});
        break;
    }
    }
}

// Qt's responder is tied to the request being handled, so it could not send a held answer.
std::string HttpListener::Serialize(const Response& response) const
{
    // The name tells a program that looks for the game's server, such as ./play, from another one on the same port.
    return fmt::format("HTTP/1.1 {} {}\r\nServer: lockerfray-server\r\nContent-Type: {}\r\nContent-Length: "
                       "{}\r\nX-Vendrel-ISO-Date: {}\r\n\r\n{}",
                       response.status, ReasonPhrase(response.status), response.contentType, response.body.size(),
                       ToIsoDate(clock()), response.body);
}

} // namespace Server
