#pragma once

#include "server/core/Backend.h"
#include "server/rooms/Bot.h"

namespace Server {

/// A person's place in an auction.
struct Seat {
    std::string sessionId;
    /// Proves the right to the seat, as the session id is known to the whole room.
    std::string ticket;
    std::string userId;
    bool wasTaken = false;
    /// Given up after the auction had begun, so that nobody takes it again. Unless it has won a lot, it goes unpaid.
    bool hasLeft = false;
    bool isReady = false;
    /// Set by a payout that raised the player's rank.
    std::optional<int> newRank{};
};

/// The rules and pacing of one auction, free of sockets. Each call makes at most one patch's worth of change.
class Auction {
public:
    static constexpr int SeatCount = 4;
    static constexpr int LotCount = 3;

    Auction(Backend& host, const City& venue);

    const Zarvex::AuctionState& State() const { return state; }
    const City& Venue() const { return city; }
    const std::vector<Seat>& Seats() const { return seats; }
    const Seat* FindSeat(const std::string& sessionId) const;
    bool IsGathering() const { return phase == Phase::Gathering; }
    /// Until its last lot is sold.
    bool IsRunning() const { return phase < Phase::Scoring; }
    /// Until the room closes, so that a game which comes back after the last sale learns how its auction ended.
    bool CanBeJoined() const { return phase < Phase::Over; }
    bool IsOver() const { return phase == Phase::Over; }
    /// What a user has bid here and will be charged at the payout.
    int Owed(const std::string& userId) const;

    const Seat& Reserve(const Player& player, const std::string& character, int money);
    void Connect(const std::string& sessionId);
    void Disconnect(const std::string& sessionId);
    /// A consented leave. Only while the room gathers does it give the seat up, or when the player has seen nothing of
    /// the auction and the seat leads no lot.
    void Leave(const std::string& sessionId, bool unseen = false);
    /// The player does not come back to this seat: they have reserved another, or their game never heard the join's
    /// answer.
    void GiveUp(const std::string& sessionId);
    void Ready(const std::string& sessionId);
    void Bid(const std::string& sessionId);
    void Tick();

private:
    enum class Phase { Gathering, AwaitingReady, Inspecting, Bidding, Sold, Scoring, Paying, Lingering, Over };

    void Enter(Phase next, Duration lasting = {});
    Seat& SeatOf(const std::string& sessionId);
    Zarvex::LotState& Lot() { return state.lots.at(state.currentLot); }
    bool LeadsALot(const std::string& sessionId) const;
    bool IsAnyoneConnected() const;
    bool IsEveryoneReady() const;
    bool CanBid(const std::string& sessionId);

    void Start();
    void AddBot();
    void Inspect();
    void OpenBidding();
    void RestartCountdown(Duration rest);
    bool LetABotBid();
    void CountDown();
    void NextLot();
    void Score();
    void PayOut();
    void Credit(Player& player, const std::string& sessionId) const;

    Backend& backend;
    const City& city;
    /// Its own dice, so that the lots do not depend on what else the server is doing.
    Random random;
    Zarvex::AuctionState state;
    std::vector<Seat> seats;
    std::vector<Bot> bots;
    Phase phase = Phase::Gathering;
    Time deadline;
};

} // namespace Server
