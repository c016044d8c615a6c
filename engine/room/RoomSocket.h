#pragma once

#include "engine/wire/Frame.h"

#include <QWebSocket>

#include <deque>

namespace Engine {

/// A WebSocket that keeps what it receives until a frame of the game asks for it.
class RoomSocket {
public:
    /// Connects, and sends the greeting once it can.
    RoomSocket(const std::string& endpoint, const Wire::Frame& greeting);
    ~RoomSocket();

    void Send(const Wire::Frame& frame);
    void Close(int code);

    bool HasMessage() const { return !inbox.empty(); }
    std::string TakeMessage();
    /// Nothing more will arrive.
    bool HasEnded() const { return hasEnded; }
    /// Once ended, the close code that the peer sent, or that the socket closed with on a message over the largest
    /// size; Lost for a connection that broke off without a close.
    int EndingCode() const { return closeCode; }
    /// Whether the connection was ever made, and so the greeting sent.
    bool WasReached() const { return wasReached; }

private:
    std::deque<std::string> inbox;
    bool wasReached = false;
    bool hasEnded = false;
    int closeCode = Wire::CloseCode::Lost;
    QWebSocket socket;
};

} // namespace Engine
