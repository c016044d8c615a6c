#pragma once

#include "server/rooms/Matchmaker.h"

#include <QWebSocketServer>

class QWebSocket;

namespace Server {

class Router;

/// Connects WebSocket clients to their seats and keeps their copy of the room's state up to date.
class RoomServer : public QObject {
public:
    /// Adds the matchmaking call to the router. Throws if the port is taken.
    RoomServer(Backend& host, Router& router);
    ~RoomServer() override;

    std::uint16_t Port() const { return port; }
    const std::list<AuctionRoom>& Auctions() const { return matchmaker.rooms; }
    void Tick();
    void DropSockets();

private:
    struct Client {
        Time lastHeard;
        /// Empty until the client has joined.
        std::string roomId{};
        std::string sessionId{};
    };

    void Accept(QWebSocket* socket);
    void Receive(QWebSocket* socket, const QByteArray& bytes);
    void Handle(QWebSocket* socket, const Wire::Frame& frame);
    void Join(QWebSocket* socket, const Json& request);
    void JoinByName(QWebSocket* socket, const std::string& name, const Json& options);
    void TakeSeat(QWebSocket* socket, const std::string& roomId, const std::string& sessionId,
                  const std::string& ticket);
    void Admit(QWebSocket* socket, const std::string& roomId, const std::string& sessionId, const std::string& state);
    void Command(const Client& client, const Json& message);
    void Publish(AuctionRoom& room);
    bool HasLostItsSeat(const Client& client);
    void Send(QWebSocket* socket, const Wire::Frame& frame) const;
    void Close(QWebSocket* socket, int code);
    std::vector<QWebSocket*> Sockets() const;

    Backend& backend;
    Matchmaker matchmaker;
    QWebSocketServer upgrader{"Lockerfray", QWebSocketServer::NonSecureMode};
    std::uint16_t port = 0;
    std::map<QWebSocket*, Client> clients;
};

} // namespace Server
