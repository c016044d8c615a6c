#include "game/auction/room/AuctionConnectionService.h"

#include "engine/core/JsonFields.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/backend/Endpoints.h"
#include "game/core/player/CharacterModel.h"
#include "game/core/rooms/MatchMakingClient.h"
#include "modules/VNApp.h"
#include "modules/remoteconfig/IRemoteConfig.h"

namespace Zarvex {
namespace {

std::shared_ptr<AuctionRoom> RoomAt(std::string endpoint)
{
    ConnectionHandler handler;
    handler.ConnectToServer(std::move(endpoint));
    return std::make_shared<AuctionRoom>(std::move(handler));
}

Task<std::shared_ptr<AuctionRoom>> JoinByName(std::string cityId)
{
    const auto room = RoomAt(Endpoints::GetAuctionEndpoint());
    co_await room->Connect(cityId);
    co_return room;
}

Task<std::shared_ptr<AuctionRoom>> JoinThroughMatchmaking(std::string cityId)
{
    std::string group = VNApp::RemoteConfig()->GetValue("GameServerGroup");
    std::erase(group, '"');
    const std::string character = GameServices::GetService<CharacterModel>()->GetSelectedCharacter();
    const auto matchMaking = GameServices::GetService<MatchMakingClient>();
    const Json answer = Engine::JsonFields::Parse(co_await matchMaking->ReserveAuctionRoom(cityId, character, group));

    const Json& host = Engine::JsonFields::Member(answer, "host");
    const std::string endpoint =
        fmt::format("ws://{}:{}", Engine::JsonFields::Text(host, "ip"), Engine::JsonFields::Integer(host, "port"));
    const std::string reservation = ToText(Engine::JsonFields::Member(answer, "reservation"));

    // The room may take the seat although its answer never comes, or comes garbled. If the room then misses the word
    // that the seat is given back, too, it plays the auction out and pays it. So the auction is saved as the one to
    // rejoin before the join goes out, and the earlier record comes back only when the seat was certainly not taken.
    constexpr auto key = AuctionConnectionService::currentRoomKey;
    const std::optional<AuctionConnectionData> earlier = VNPlayerPrefs::Instance()->TryRead<AuctionConnectionData>(key);
    VNPlayerPrefs::Set(key, AuctionConnectionData{.ServerEndpoint = endpoint,
                                                  .ReservationJson = reservation,
                                                  .StartTime = Time::UtcNow(),
                                                  .CityId = cityId});
    const auto room = RoomAt(endpoint);
    try {
        co_await room->ConnectWithReservation(reservation, cityId, false);
    } catch (const SeatNotTaken&) {
        if (earlier)
            VNPlayerPrefs::Set(key, *earlier);
        else
            VNPlayerPrefs::DeleteValue(key);
        throw;
    }
    co_return room;
}

} // namespace

Task<std::shared_ptr<AuctionRoom>> AuctionConnectionService::ConnectToNewRoom(std::string cityId)
{
    const auto join = Endpoints::IsLocalHostGameServerEnabled() ? JoinByName : JoinThroughMatchmaking;
    const auto room = co_await join(cityId);
    VNPlayerPrefs::Set(currentRoomKey, room->ConnectionData().value());
    MakeCurrent(room);
    co_return room;
}

Task<std::shared_ptr<AuctionRoom>> AuctionConnectionService::ReconnectToActiveRoom()
{
    if (!HasActiveAuction())
        throw AuctionConnectionFailException();

    // A record that cannot be read names no auction to go back to, and would fail every start that tried.
    const auto record = VNPlayerPrefs::Instance()->TryRead<AuctionConnectionData>(currentRoomKey);
    if (!record) {
        VNPlayerPrefs::DeleteValue(currentRoomKey);
        throw AuctionConnectionFailException();
    }
    const AuctionConnectionData& saved = *record;
    const auto room = RoomAt(saved.ServerEndpoint);
    try {
        if (Endpoints::IsLocalHostGameServerEnabled())
            co_await room->Reconnect(saved.RoomId, saved.SessionId);
        else
            co_await room->ConnectWithReservation(saved.ReservationJson, saved.CityId, true);
    } catch (const RoomProtocolError&) {
        VNPlayerPrefs::DeleteValue(currentRoomKey);
        throw;
    }
    MakeCurrent(room);
    co_return room;
}

bool AuctionConnectionService::HasActiveAuction() const
{
    return VNPlayerPrefs::HasKey(currentRoomKey);
}

void AuctionConnectionService::DisposeCurrentRoom()
{
    VNPlayerPrefs::DeleteValue(currentRoomKey);
    if (const auto room = std::exchange(currentRoom, nullptr)) {
        room->OnAuctionFinish.Remove(this);
        room->OnRoomDisconnect.Remove(this);
    }
}

void AuctionConnectionService::MakeCurrent(std::shared_ptr<AuctionRoom> room)
{
    room->OnAuctionFinish.Add(this, &AuctionConnectionService::DisposeCurrentRoom);
    room->OnRoomDisconnect.Add(this, &AuctionConnectionService::OnRoomLost);
    if (const auto replaced = std::exchange(currentRoom, std::move(room))) {
        replaced->OnAuctionFinish.Remove(this);
        replaced->OnRoomDisconnect.Remove(this);
        replaced->Detach();
    }
}

// The lobby says so to the player. A room that ended the connection itself takes nobody back, and one that broke the
// protocol would break it again at every rejoin: either would hold up every later start.
void AuctionConnectionService::OnRoomLost()
{
    hasLostAuction = true;
    if (currentRoom && currentRoom->IsBeyondRejoining()) {
        Log::Warning("[AuctionConnectionService] The auction is forgotten, as its room will not take the player back");
        DisposeCurrentRoom();
    }
}

} // namespace Zarvex
