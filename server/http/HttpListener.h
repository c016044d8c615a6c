#pragma once

#include "server/http/Fault.h"
#include "server/http/Router.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QTcpSocket>

#include <deque>
#include <optional>

namespace Server {

/// Carries requests from loopback sockets to a router, remembering the latest and applying the injected faults.
class HttpListener : public QAbstractHttpServer {
public:
    /// Throws if the port is taken.
    HttpListener(const Router& routes, const Options& options);

    std::uint16_t Port() const { return port; }
    /// Sends the delayed answers that are due.
    void Tick();
    int HeldRequests() const;

    std::vector<Fault> faults;
    std::deque<Request> received;

private:
    struct HeldAnswer {
        QPointer<QTcpSocket> socket;
        std::string bytes{};
        Time due = Time::max();

        bool IsAwaited() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
    };

    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    std::optional<Fault> TakeFault(const Request& request);
    void Misbehave(const Fault& fault, const Request& request, QTcpSocket* socket);
    std::string Serialize(const Response& response) const;

    const Router& router;
    std::function<Time()> clock;
    std::uint16_t port = 0;
    std::vector<HeldAnswer> held;
};

} // namespace Server
