/*
 * Joins the lobby room and, after a close that does not count as regular, tries again at a fixed
 * pause until a join succeeds. Each join replaces the room and listens to its close, which keeps
 * the cycle going.
 */
#include "game/core/rooms/LobbyRoom.h"

#include "game/auction/protocol/Protocol.h"

namespace Zarvex {

constexpr double RejoinPauseSeconds = 0.5;

Task<> LobbyRoom::Connect()
{
    // Assigned only once the join has succeeded, so during an outage State still gives the last
    // room's state.
    room = co_await connectionHandler->CreateOrJoinRoom<LobbyState>(Protocol::LobbyRoomName);
    room->OnClose.Add(this, &LobbyRoom::OnClose);
}

void LobbyRoom::OnClose(int code)
{
    if (Wire::CloseCode::EndingOf(code) == Wire::CloseCode::Ending::Regular)
        return;

    // The pause at the start of Rejoin lets the loss be announced before any reconnection.
    Rejoin();
    GameServices::GetService<SignalDispatcher>()->Dispatch<LostLobbyConnectionSignal>();
}

Task<> LobbyRoom::Rejoin()
{
    for (bool isBack = false; !isBack;) {
        co_await Seconds(RejoinPauseSeconds);
        Log::Info("Trying to reconnect");
        try {
            co_await Connect();
            isBack = true;
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    GameServices::GetService<SignalDispatcher>()->Dispatch<OnLobbyReconnectSignal>();
}

} // namespace Zarvex
