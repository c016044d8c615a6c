#pragma once

#include "engine/testing/Harness.h"
#include "server/LocalServer.h"

/// A harness with the local server in the same process, on the same stepped clock and on free loopback ports.
class ServerHarness : public Engine::Harness {
public:
    ~ServerHarness() override;

    /// Also starts the server the first time, unless the options name another. The server outlives restarts.
    void Start() override;

    Server::LocalServer& GetServer();
    /// Takes the server away, so that connections are refused.
    void StopServer();
    /// Brings it back on the same ports and with the same players.
    void StartServer();

    /// For the server's next start.
    Server::Options serverOptions;

private:
    void BeforeFrame() override;
    int HeldRequests() override;

    QTemporaryDir serverFolder;
    std::unique_ptr<Server::LocalServer> server;
};
