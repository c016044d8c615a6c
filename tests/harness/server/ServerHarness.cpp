/*
 * Runs a local server in the harness's process and ticks it before each frame. StartServer writes
 * the server's addresses into the options, and a set options.server keeps Start and GetServer from
 * launching another.
 */
#include "tests/harness/server/ServerHarness.h"

ServerHarness::~ServerHarness()
{
    Stop();
}

void ServerHarness::Start()
{
    if (!options.server)
        StartServer();
    Harness::Start();
}

Server::LocalServer& ServerHarness::GetServer()
{
    if (!options.server)
        StartServer();
    // After StopServer the option is still set, so this throws instead of starting a new server.
    if (!server)
        throw std::logic_error("No server runs in this process");
    return *server;
}

void ServerHarness::StopServer()
{
    server.reset();
}

void ServerHarness::StartServer()
{
    if (serverOptions.dataDir.empty())
        serverOptions.dataDir = serverFolder.path().toStdString();
    serverOptions.seed = options.seed.value_or(serverOptions.seed);
    serverOptions.clock = [this] { return std::chrono::floor<Server::Duration>(Now()); };

    // The old server goes first, since its successor asks for the same ports.
    server.reset();
    server = std::make_unique<Server::LocalServer>(serverOptions);
    serverOptions.port = std::uint16_t(QUrl(server->HttpUrl().c_str()).port());
    serverOptions.roomPort = std::uint16_t(QUrl(server->RoomUrl().c_str()).port());
    options.server = server->HttpUrl();
    for (const char* host : {"gameServers", "gameServersDevelopment"})
        options.settings["hosts"][host] = server->RoomUrl();
}

void ServerHarness::BeforeFrame()
{
    if (server)
        server->Tick();
}

int ServerHarness::HeldRequests()
{
    return server ? server->HeldRequests() : 0;
}
