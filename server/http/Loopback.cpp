/*
 * Opens a TCP server bound to the loopback address and turns off Nagle's algorithm on sockets as
 * they are handed out.
 */
#include "server/http/Loopback.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <fmt/format.h>

#include <stdexcept>

namespace Server {
namespace {

class PromptServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

    QTcpSocket* nextPendingConnection() override
    {
        QTcpSocket* socket = QTcpServer::nextPendingConnection();
        // The base class returns null when no connection is waiting, so the option is set only on
        // a real socket.
        if (socket)
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return socket;
    }
};

} // namespace

QTcpServer* ListenOnLoopback(std::uint16_t port, QObject* owner)
{
    auto* server = new PromptServer(owner);
    if (!server->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, qPrintable(server->errorString())));
    return server;
}

} // namespace Server
