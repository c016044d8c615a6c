#pragma once

#include "engine/room/tests/CloseFrame.h"
#include "engine/wire/Frame.h"
#include "engine/wire/Patch.h"
#include "game/auction/protocol/AuctionState.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

/// A game server for one client, whose state is whatever the test makes it.
class ScriptedRoom {
public:
    static constexpr auto Self = "me";

    ScriptedRoom()
    {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, &server, [this] {
            transport = listener.nextPendingConnection();
            // Small messages must not wait for real time to pass.
            transport->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            server.handleConnection(transport);
        });
        QObject::connect(&server, &QWebSocketServer::newConnection, &server, [this] {
            client = server.nextPendingConnection();
            client->setParent(&server);
            QObject::connect(client, &QWebSocket::binaryMessageReceived, &server,
                             [this](const QByteArray& bytes) { Handle(Wire::DecodeFrame(bytes.toStdString())); });
        });
    }

    std::string Endpoint() const { return "ws://127.0.0.1:" + std::to_string(Port()); }
    int Port() const { return listener.serverPort(); }

    /// Sends what has changed in `state`.
    void Publish() { Send({Wire::FrameKind::Patch, Wire::EncodePatch(std::exchange(published, state), state)}); }
    void Say(const std::string& text) { Send({Wire::FrameKind::Text, text}); }
    void Drop() { client->abort(); }
    /// Ends the connection with a close of that code, after a Leave if asked. Lost breaks it off without a close.
    void Close(int code, bool leaves = false)
    {
        if (leaves)
            Send({Wire::FrameKind::Leave});
        if (code == Wire::CloseCode::Lost)
            client->abort();
        else
            Engine::Testing::CloseWith(*transport, code);
    }

    Zarvex::AuctionState state;
    /// Takes connections, and then says nothing to them.
    bool isMute = false;
    bool answersPings = true;
    bool refusesJoins = false;
    /// Answers joins with what names no seat.
    bool garblesJoins = false;
    /// When not empty, the messages sent in place of the state after each join.
    std::vector<std::string> answersJoinsWith;
    /// Closes each connection with this once it has answered its join.
    std::optional<int> closesJoinsWith;
    int joins = 0;
    std::vector<std::string> commands;

private:
    void Send(const Wire::Frame& frame)
    {
        client->sendBinaryMessage(QByteArray::fromStdString(Wire::EncodeFrame(frame)));
    }

    void Handle(const Wire::Frame& frame)
    {
        if (frame.kind == Wire::FrameKind::Join)
            ++joins;
        if (isMute)
            return;
        if (frame.kind == Wire::FrameKind::Ping && answersPings)
            Send({Wire::FrameKind::Pong});
        else if (frame.kind == Wire::FrameKind::Object)
            commands.push_back(frame.payload);
        else if (frame.kind == Wire::FrameKind::Join)
            AnswerJoin();
    }

    void AnswerJoin()
    {
        if (refusesJoins)
            return Send({Wire::FrameKind::Refused, "no"});
        if (garblesJoins)
            return Send({Wire::FrameKind::Joined, "{"});
        Send({Wire::FrameKind::Joined, Wire::WriteJson({{"roomId", "scripted"}, {"sessionId", Self}})});
        if (!answersJoinsWith.empty()) {
            for (const std::string& message : answersJoinsWith)
                client->sendBinaryMessage(QByteArray::fromStdString(message));
        } else {
            published = {};
            Publish();
        }
        if (closesJoinsWith)
            Close(*closesJoinsWith);
    }

    QTcpServer listener;
    QWebSocketServer server{"", QWebSocketServer::NonSecureMode};
    QTcpSocket* transport = nullptr;
    QWebSocket* client = nullptr;
    Zarvex::AuctionState published;
};
