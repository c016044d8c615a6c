#include "game/auction/room/AuctionRoom.h"

#include "framework/timers/ConditionalAwaiter.h"
#include "game/auction/protocol/Protocol.h"
#include "game/auction/room/AuctionSignals.h"
#include "game/core/player/CharacterModel.h"
#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"

namespace Zarvex {
namespace {

constexpr int ReconnectionAttempts = 5;
constexpr double ReconnectionDelay = 0.5;
/// A rejoined room has taken the player back once it has stayed open this long after its answer. It is cut off sooner
/// if it has not shown its state and answered a ping sent after it by then, and a sound one has answered two. A room
/// that breaks again sooner fails the attempt, so that its breaks count as one reconnection rather than each starting
/// one of its own.
constexpr double SettlingTime = RoomConnection::StateTime;

Task<std::string> GetGameIdToken()
{
    const Task<VNAuthResult> request = VNApp::Auth()->GetGameIdToken(Providers::Firebase);
    co_await ConditionalAwaiter([&] { return request.Succeeded() && !request.Result().Token.empty(); });
    co_return request.Result().Token;
}

} // namespace

Task<std::optional<AuctionConnectionData>> AuctionRoom::Connect(std::string city)
{
    const std::string token = co_await GetGameIdToken();
    const Json options{{"userToken", token},
                       {"userId", VNApp::Auth()->GetGameUserId()},
                       {"city", city},
                       {"character", GameServices::GetService<CharacterModel>()->GetSelectedCharacter()}};
    cityId = city;
    Enter(co_await connectionHandler.CreateOrJoinRoom<AuctionState>(Protocol::AuctionRoomName, options));
    RecordConnection({.RoomId = room->Id(), .SessionId = room->SessionId()});
    co_return connectionData;
}

Task<AuctionConnectionData> AuctionRoom::ConnectWithReservation(std::string reservationJson, std::string city,
                                                                bool isReconnect)
{
    auto joined = co_await connectionHandler.ConsumeSeatReservation<AuctionState>(
        reservationJson, isReconnect ? StartRejoinTime : RoomClient::AnswerTime);
    cityId = city;
    Log::Info("Room id: {}", joined->Id());
    reconnected = isReconnect;
    Enter(std::move(joined));
    RecordConnection({.ReservationJson = reservationJson});
    co_return *connectionData;
}

Task<> AuctionRoom::Reconnect(std::string roomId, std::string sessionId)
{
    auto joined = co_await connectionHandler.Reconnect<AuctionState>(roomId, sessionId, StartRejoinTime);
    reconnected = true;
    Enter(std::move(joined));
}

void AuctionRoom::LeaveRoom()
{
    if (room)
        room->Leave();
    Detach();
}

void AuctionRoom::Detach()
{
    hasEnded = true;
    isRestoring = false;
    StopAllRoutines();
    StopListening();
    if (room)
        room->Drop();
}

void AuctionRoom::StopListening()
{
    if (!room)
        return;
    room->OnClose.Remove(this);
    room->OnChange.Remove(this);
    room->OnMessage.Remove(this);
    room->OnError.Remove(this);
}

void AuctionRoom::SendBid()
{
    SendCommand(Protocol::BidCommand);
}

void AuctionRoom::SendLotReady()
{
    SendCommand(Protocol::LotReadyCommand);
}

void AuctionRoom::SendCommand(const char* command)
{
    if (room)
        room->Send({{Protocol::CommandKey, command}, {Protocol::CommandIndexKey, 0}});
}

std::string AuctionRoom::GetRoomId() const
{
    return room ? room->Id() : "";
}

std::string AuctionRoom::GetSessionId() const
{
    return room ? room->SessionId() : "";
}

const AuctionState& AuctionRoom::State() const
{
    static const AuctionState none;
    return droppedRoom ? droppedRoom->State() : room ? room->State() : none;
}

// The first state comes later, and its status is then reported like any other change.
void AuctionRoom::Enter(std::shared_ptr<LiveRoom> joined)
{
    StopListening();
    hasEnded = false;
    if (!droppedRoom)
        droppedRoom = room;
    room = std::move(joined);
    room->OnClose.Add(this, &AuctionRoom::OnClose);
    room->OnChange.Add(this, &AuctionRoom::OnChange);
    room->OnMessage.Add(this, &AuctionRoom::OnMessage);
    room->OnError.Add(
        this, [](const std::string& error) { Log::Error("The game server broke the room protocol: {}", error); });
}

void AuctionRoom::RecordConnection(AuctionConnectionData data)
{
    data.ServerEndpoint = connectionHandler.GetEndpoint();
    data.StartTime = Time::UtcNow();
    data.CityId = cityId;
    connectionData = std::move(data);
}

void AuctionRoom::OnChange(const Wire::Change& change)
{
    // A handler of the auction's end drops the last reference to this room.
    const auto self = shared_from_this();
    const auto dropped = std::exchange(droppedRoom, nullptr);

    if (change.collection.empty()) {
        Log::Info(change.field);
        if (change.field == "status")
            ReportAuctionStatus();
    } else if (change.collection == "lots") {
        ReportLotChange(change.Index(), change.field);
    }

    if (dropped && !hasEnded) {
        ReportChangesSince(dropped->State());
        signalDispatcher->Dispatch<OnAuctionReconnectSignal>();
    }
}

// Lots arrive in a first state without changes, so the screens would miss whatever happened during the drop.
void AuctionRoom::ReportChangesSince(const AuctionState& before)
{
    for (int index = 0; index < GetLotCount(); ++index) {
        const LotState lot = State().lots[std::size_t(index)];
        const LotState old = index < std::ssize(before.lots) ? before.lots[std::size_t(index)] : LotState();
        const std::pair<const char*, bool> differences[] = {{"bidValue", lot.bidValue != old.bidValue},
                                                            {"bidOwner", lot.bidOwner != old.bidOwner},
                                                            {"dole", lot.dole != old.dole},
                                                            {"status", lot.status != old.status}};
        for (const auto& [field, differs] : differences) {
            if (differs)
                ReportLotChange(index, field);
        }
    }
}

void AuctionRoom::OnMessage(const std::string& message)
{
    Log::Info(message);
    const Json object = ParseJson(message).value_or(Json());
    const auto rank = object.find(Protocol::RankKey);
    if (rank != object.end() && rank->is_number_integer())
        newRank = rank->get<int>();
}

void AuctionRoom::OnClose(int code)
{
    using Wire::CloseCode::Ending;
    const Ending ending = Wire::CloseCode::EndingOf(code);
    if (ending == Ending::Broken)
        hasBrokenProtocol = true;

    if (ending != Ending::Regular) {
        // A reconnection under way counts this as the failure of its attempt.
        if (isRestoring)
            return;
        // The start tries a saved auction once, and goes on to the lobby if its room does not stand.
        if (reconnected && !room->HasAnsweredSinceItsState()) {
            Log::Error("[AuctionRoom] The room of the saved auction was lost before it showed itself");
            Detach();
            return;
        }
        RestoreConnection();
        signalDispatcher->Dispatch<LostAuctionConnectionSignal>();
        return;
    }

    // The server has ended the connection itself and wants no rejoin. Before the payout that leaves the screens
    // waiting for news that will never come.
    Log::Info("[AuctionRoom] The game server ended the connection");
    hasEndedRegularly = true;
    Detach();
    if (GetAuctionStatus() != AuctionStatus::REWARDS)
        OnRoomDisconnect.Raise();
}

Task<> AuctionRoom::RestoreConnection()
{
    isRestoring = true;
    for (int attempt = 0; attempt < ReconnectionAttempts; ++attempt) {
        if (co_await TryToRejoin()) {
            isRestoring = false;
            hasBrokenProtocol = false;
            co_return;
        }
        co_await Seconds(ReconnectionDelay);
    }
    isRestoring = false;
    hasEnded = true;
    Log::Error("[AuctionRoom] The room was lost and could not be joined again in {} attempts{}", ReconnectionAttempts,
               hasBrokenProtocol ? ", as it broke the room protocol" : "");
    OnRoomDisconnect.Raise();
    signalDispatcher->Dispatch<OnAuctionReconnectionFailureSignal>();
}

Task<bool> AuctionRoom::TryToRejoin()
{
    Log::Info("Trying to reconnect");
    const std::string reservation = connectionData ? connectionData->ReservationJson : "";
    const auto joining = reservation.empty() ? connectionHandler.Reconnect<AuctionState>(GetRoomId(), GetSessionId())
                                             : connectionHandler.ConsumeSeatReservation<AuctionState>(reservation);
    // Should this room be left meanwhile, a refusal is no longer anybody's concern.
    joining.Catch([](const std::exception&) {});
    try {
        const std::shared_ptr<LiveRoom> joined = co_await joining;
        Enter(joined);
        const double settled = Time::Unscaled() + SettlingTime;
        co_await Until([&joined, settled] {
            return !joined->IsOpen() || (joined->HasAnsweredSinceItsState() && Time::Unscaled() >= settled);
        });
        if (joined->IsOpen())
            co_return true;
        Log::Error(joined->HasState() ? "The room was lost again just after taking the player back"
                                      : "The room was lost before it showed its state");
        co_return false;
    } catch (const RoomProtocolError& error) {
        hasBrokenProtocol = true;
        Log::Error(error.what());
        co_return false;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        co_return false;
    }
}

} // namespace Zarvex
