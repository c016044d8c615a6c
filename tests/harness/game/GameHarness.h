#pragma once

#include "tests/harness/server/RecordedAnalytics.h"
#include "tests/harness/server/ServerHarness.h"

/// The whole game, with its real scenes, against the local server.
class GameHarness : public ServerHarness {
public:
    void Start() override;

    /// After a start: makes the player one who has finished the tutorial, and steps until the start flow begins.
    void StepToStartFlow();
    /// After a start, or on the way back: steps that player to a lobby that takes taps, with no news or survey over it.
    void StepToLobby();
    /// As far as the lobby, which is then closed: the services are ready and nothing else talks to the server.
    void StepToServices();
    /// Quits, starts again on the same data and steps to the lobby.
    void RestartToLobby();

    /// The server's record of the player who is signed in.
    Server::Player PlayerOnServer();
    /// The game sees the change on its next pass through the router.
    void EditPlayer(const std::function<void(Server::Player&)>& edit);
    /// Sends the player through the router and steps to the lobby.
    void ReloadLobby();
};
