#pragma once

#include <cstdint>

class QObject;
class QTcpServer;

namespace Server {

/// Listens on loopback, for sockets that send small writes at once. Throws if the port is taken.
QTcpServer* ListenOnLoopback(std::uint16_t port, QObject* owner);

} // namespace Server
