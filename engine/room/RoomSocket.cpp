#include "engine/room/RoomSocket.h"

namespace Engine {

RoomSocket::RoomSocket(const std::string& endpoint, const Wire::Frame& greeting)
{
    socket.setMaxAllowedIncomingFrameSize(Wire::MaxFrameSize);
    socket.setMaxAllowedIncomingMessageSize(Wire::MaxFrameSize);

    QObject::connect(&socket, &QWebSocket::connected, [this, greeting] {
        if (auto* transport = socket.findChild<QAbstractSocket*>())
            transport->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        wasReached = true;
        Send(greeting);
    });
    QObject::connect(&socket, &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& bytes) { inbox.push_back(bytes.toStdString()); });
    // The protocol has no text messages; an empty one is malformed too.
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this] { inbox.emplace_back(); });
    // A socket says Normal for a connection that broke off too; only a close that was sent or received, which is
    // announced before the connection goes, names its code.
    QObject::connect(&socket, &QWebSocket::aboutToClose, [this] { closeCode = socket.closeCode(); });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] { hasEnded = true; });
    QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { hasEnded = true; });

    socket.open(QUrl(QString::fromStdString(endpoint)));
}

RoomSocket::~RoomSocket()
{
    socket.abort();
}

void RoomSocket::Send(const Wire::Frame& frame)
{
    if (!socket.isValid())
        return;
    socket.sendBinaryMessage(QByteArray::fromStdString(Wire::EncodeFrame(frame)));
    socket.flush();
}

void RoomSocket::Close(int code)
{
    if (code == Wire::CloseCode::Lost || !socket.isValid())
        socket.abort();
    else
        socket.close(static_cast<QWebSocketProtocol::CloseCode>(code));
}

std::string RoomSocket::TakeMessage()
{
    std::string message = std::move(inbox.front());
    inbox.pop_front();
    return message;
}

} // namespace Engine
