/*
 * Runs one auction as a state machine, from gathering people through bidding on the lots to
 * scoring and payout. Tick drives it: a phase has a deadline, and once that passes, or the phase
 * may end early, Tick takes one step. Connections, bids and seats given up arrive between ticks
 * and can move the deadline. Seats belong to people alone, while the player states hold people and
 * bots under their session ids, so a bidder without a seat is a bot. Money and trophies change in
 * the room first and reach the store in PayOut.
 */
#include "server/rooms/Auction.h"

#include "game/auction/protocol/PlayerName.h"
#include "game/auction/protocol/Protocol.h"
#include "server/rooms/Lots.h"

#include <QtGlobal>

namespace Server {
namespace {

using namespace std::chrono_literals;
using namespace Zarvex;

// The client's screens are timed to these.
constexpr Duration ReservationTime = 30s;
constexpr Duration GatheringTime = 3s;
constexpr Duration ReadyTime = 15s;
constexpr Duration InspectTime = 5s;
constexpr Duration OpeningRest = 3s;
constexpr Duration DoleTime = 2s;
constexpr Duration LingerTime = 60s;

// The dole counts 0, 1, 2 at DoleTime apiece, so a lot is sold about 6 s after its last bid, once
// any opening rest is over.
constexpr int LastDole = 2;
/// The profit counter has five digits.
constexpr int MaxLoss = 99'999;

} // namespace

// One number drawn from the host's dice seeds the auction's own. Gathering starts at once, and the
// room closes if nobody has connected by the deadline.
Auction::Auction(Backend& host, const City& venue)
    : backend(host), city(venue), random(host.random.Between(0, std::numeric_limits<int>::max())),
      deadline(host.Now() + ReservationTime)
{
}

const Seat* Auction::FindSeat(const std::string& sessionId) const
{
    const auto seat = std::ranges::find(seats, sessionId, &Seat::sessionId);
    return seat == seats.end() ? nullptr : &*seat;
}

// Counts lots the user leads as well as those already won. From Lingering on it is zero, because
// PayOut has made its single attempt by then.
int Auction::Owed(const std::string& userId) const
{
    if (phase > Phase::Paying)
        return 0;
    int owed = 0;
    for (const LotState& lot : state.lots) {
        if (const Seat* seat = FindSeat(lot.bidOwner); seat && seat->userId == userId)
            owed += lot.bidValue;
    }
    return owed;
}

// The returned reference lasts only until the seats next change, since they live in a vector. The
// phase and the number of free seats are for the caller to check.
const Seat& Auction::Reserve(const Player& player, const std::string& character, int money)
{
    const Seat& seat = seats.emplace_back(Seat{UnguessableId(), UnguessableId(), player.id});
    // The money is what the player brings to the table, not the whole account: with 8,000 owned
    // and a city maximum of 5,000, it is 5,000.
    state.players[seat.sessionId] = {
        .id = seat.sessionId,
        .name = Protocol::CheckName(player.profile.alias) == Protocol::NameFault::None ? player.profile.alias : "Guest",
        .photoUrl = player.profile.picture,
        .money = std::min(money, city.maximumMoney),
        .character = character,
        .trophies = player.currencies.trophies,
        .rank = static_cast<std::int8_t>(player.currencies.rank)};
    return seat;
}

void Auction::Connect(const std::string& sessionId)
{
    // The first connection swaps the long reservation wait for the short gathering time, and later
    // ones do not extend it. The check must come before the player is marked as connected, or it
    // would not see an empty room.
    if (IsGathering() && !IsAnyoneConnected())
        Enter(Phase::Gathering, GatheringTime);
    SeatOf(sessionId).wasTaken = true;
    state.players[sessionId].connected = true;
}

void Auction::Disconnect(const std::string& sessionId)
{
    // A seat given up while gathering has no player state any more, so a drop reported after that
    // changes nothing.
    if (PlayerState* player = state.players.Find(sessionId))
        player->connected = false;
}

void Auction::Leave(const std::string& sessionId, bool unseen)
{
    // Once the auction has begun the seat stays the player's, as after a drop, so that a game which comes back sees
    // the auction through to its payout. A game whose join heard no answer has shown its player nothing of the auction,
    // though: unless the seat leads a lot, which is its player's to come back for, it is given up.
    if (IsGathering() || (unseen && !LeadsALot(sessionId)))
        GiveUp(sessionId);
    else
        Disconnect(sessionId);
}

void Auction::GiveUp(const std::string& sessionId)
{
    Disconnect(sessionId);
    // Once the last lot is sold the auction is decided, and its payout is owed.
    if (!IsRunning())
        return;
    // After the start the seat is marked but kept, because lots may name it as their owner and the
    // payout still looks at it.
    if (!IsGathering()) {
        SeatOf(sessionId).hasLeft = true;
        return;
    }
    state.players.Remove(sessionId);
    std::erase_if(seats, [&](const Seat& seat) { return seat.sessionId == sessionId; });
    // With no seats left the room closes. If those left are mere reservations, they get the full
    // ReservationTime again in place of what remained of the gathering.
    if (seats.empty())
        Enter(Phase::Over);
    else if (std::ranges::none_of(seats, &Seat::wasTaken))
        Enter(Phase::Gathering, ReservationTime);
}

void Auction::Ready(const std::string& sessionId)
{
    if (phase == Phase::AwaitingReady)
        SeatOf(sessionId).isReady = true;
}

// Bids the asked price; a bid that is not allowed is ignored. With 200 asked and a step of 50, the
// bid is 200 and 250 is asked next. The opening lasts 3 + 2 s, so a bid 1 s into it keeps 5 - 2 -
// 1 = 2 s of rest, while a bid during the countdown has none left.
void Auction::Bid(const std::string& sessionId)
{
    if (!CanBid(sessionId))
        return;
    LotState& lot = Lot();
    lot.bidValue = lot.nextBidValue;
    lot.nextBidValue += city.bidStep;
    lot.bidOwner = sessionId;
    lot.dole = 0;
    state.players[sessionId].lastBid = lot.bidValue;
    // An early bid does not cut the opening rest short.
    RestartCountdown(std::max(0ms, deadline - DoleTime - backend.Now()));
}

void Auction::Tick()
{
    // A bot's bid uses up the tick, and it goes before the deadline check, so a bot that is due
    // can still save a lot from being sold.
    if (phase == Phase::Bidding && LetABotBid())
        return;
    const bool endsEarly =
        (phase == Phase::AwaitingReady && IsEveryoneReady()) || (phase == Phase::Lingering && !IsAnyoneConnected());
    if (!endsEarly && backend.Now() < deadline)
        return;

    switch (phase) {
    case Phase::Gathering:
        // One seat that was ever taken is enough to start, even if its player has dropped since.
        return std::ranges::any_of(seats, &Seat::wasTaken) ? Start() : Enter(Phase::Over);
    case Phase::AwaitingReady:
        return Inspect();
    case Phase::Inspecting:
        return OpenBidding();
    case Phase::Bidding:
        return CountDown();
    case Phase::Sold:
        return NextLot();
    case Phase::Scoring:
        return Score();
    case Phase::Paying:
        return PayOut();
    case Phase::Lingering:
    case Phase::Over:
        return Enter(Phase::Over);
    }
}

// Without a duration the deadline is already reached, so the next Tick moves on. Sold, Scoring and
// Paying pass this way, which spreads their changes over separate ticks.
void Auction::Enter(Phase next, Duration lasting)
{
    phase = next;
    deadline = backend.Now() + lasting;
}

// An id without a seat, such as a bot's, gives the index past the end, and at() throws.
Seat& Auction::SeatOf(const std::string& sessionId)
{
    return seats.at(std::ranges::find(seats, sessionId, &Seat::sessionId) - seats.begin());
}

// Looks at sold lots too, so after the last sale it tells whether the seat has won anything.
bool Auction::LeadsALot(const std::string& sessionId) const
{
    return std::ranges::find(state.lots, sessionId, &LotState::bidOwner) != state.lots.end();
}

bool Auction::IsAnyoneConnected() const
{
    // Only seats are asked, since bots are marked as connected from the start and would make this
    // true in an empty room.
    return std::ranges::any_of(seats, [&](const Seat& seat) { return state.players.Find(seat.sessionId)->connected; });
}

// With nobody connected the full wait runs, which gives a dropped player time to come back.
bool Auction::IsEveryoneReady() const
{
    const auto isAwaited = [&](const Seat& seat) {
        return state.players.Find(seat.sessionId)->connected && !seat.isReady;
    };
    return IsAnyoneConnected() && std::ranges::none_of(seats, isAwaited);
}

bool Auction::CanBid(const std::string& sessionId)
{
    if (phase != Phase::Bidding)
        return false;
    const LotState& lot = Lot();
    // A bot that is told to outbid everyone has to be able to afford it.
    const bool hasCredit = backend.switches.bots == BotPlay::AlwaysOutbid && !FindSeat(sessionId);
    const bool canPay = hasCredit || state.players[sessionId].money >= lot.nextBidValue;
    // A leader cannot raise their own bid. The price may exceed the lot's worth by MaxLoss at
    // most, so a lot worth 500 can go up to 100,499.
    return lot.bidOwner != sessionId && canPay && lot.nextBidValue - lot.lotItemsPrice <= MaxLoss;
}

void Auction::Start()
{
    // The lots are drawn before any bot, so for a given seed they do not depend on how many people
    // came.
    for (int i = 0; i < LotCount; ++i)
        state.lots.push_back(MakeLot(city, backend.content, random));
    while (state.players.size() < SeatCount)
        AddBot();
    state.status = Protocol::Play;
    Enter(Phase::AwaitingReady, ReadyTime);
}

void Auction::AddBot()
{
    const auto pickUnused = [this](const std::vector<std::string>& all, std::string PlayerState::* member) {
        std::vector<std::string> unused = all;
        for (const auto& [sessionId, player] : state.players)
            std::erase(unused, player.*member);
        // When everything in the list is in use, a repeat is accepted rather than picking from
        // nothing.
        return random.Pick(unused.empty() ? all : unused);
    };
    const Content& content = backend.content;
    // A name that does not suit the portrait beside it would read as a mistake.
    const std::string character = pickUnused(content.characters, &PlayerState::character);
    const auto suitable = content.botNamesByCharacter.find(character);
    const std::string name = pickUnused(
        suitable != content.botNamesByCharacter.end() ? suitable->second : content.botNames, &PlayerState::name);
    const int rank = content.RankOf(city);
    const Bot& bot = bots.emplace_back(UnguessableId(), random);
    // Integer division rounds the money down to a whole number of bid steps: 1,230 with a step of
    // 50 becomes 1,200.
    state.players[bot.sessionId] = {
        .id = bot.sessionId,
        .name = name,
        .photoUrl = backend.PictureUrl(name),
        .money = random.Between(city.maximumMoney / 2, city.maximumMoney) / city.bidStep * city.bidStep,
        .character = character,
        .connected = true,
        .trophies = content.milestones.at(rank).trophies + random.Between(0, 2 * city.trophyRewards.front()),
        .rank = static_cast<std::int8_t>(rank)};
}

void Auction::Inspect()
{
    // Readiness counts for one lot; left set, it would end the wait before the next lot at once.
    for (Seat& seat : seats)
        seat.isReady = false;
    // A bot fixes its limit here, once per lot, and later bids change only when it decides.
    for (Bot& bot : bots)
        bot.Appraise(Lot(), random);
    Lot().status = Protocol::Inspect;
    Enter(Phase::Inspecting, InspectTime);
}

void Auction::OpenBidding()
{
    Lot().status = Protocol::Play;
    RestartCountdown(OpeningRest);
}

// Gives the bots new decision times, counted from the end of the rest. Reflex and dithering add up
// to 4.8 s at most (1.3 + 3.5), which fits within the 6 s countdown, so a bot still willing to bid
// gets its turn.
void Auction::RestartCountdown(Duration rest)
{
    Enter(Phase::Bidding, rest + DoleTime);
    for (Bot& bot : bots)
        bot.Consider(Lot(), backend.Now() + rest, random);
}

bool Auction::LetABotBid()
{
    const BotPlay play = backend.switches.bots;
    const bool aBotLeads = !Lot().bidOwner.empty() && !FindSeat(Lot().bidOwner);
    // Bots told to outbid everyone would otherwise go on outbidding one another; they wait until a
    // person leads.
    if (play == BotPlay::AlwaysOutbid && aBotLeads)
        return false;
    for (const Bot& bot : bots) {
        if (bot.WantsToBid(Lot(), backend.Now(), play) && CanBid(bot.sessionId)) {
            Bid(bot.sessionId);
            return true;
        }
    }
    return false;
}

void Auction::CountDown()
{
    LotState& lot = Lot();
    if (lot.dole < LastDole) {
        ++lot.dole;
        Enter(Phase::Bidding, DoleTime);
        return;
    }
    // This is the money at the table, which limits bids on later lots; the stored account is
    // charged in PayOut. A bot bidding on credit can owe more than it has, hence the floor of
    // zero.
    if (PlayerState* buyer = state.players.Find(lot.bidOwner))
        buyer->money = std::max(0, buyer->money - lot.bidValue);
    lot.status = Protocol::Finished;
    Enter(state.currentLot + 1 < LotCount ? Phase::Sold : Phase::Scoring);
}

void Auction::NextLot()
{
    // Stays within the list, because CountDown enters Sold only while another lot remains.
    ++state.currentLot;
    for (auto& [sessionId, player] : state.players)
        player.lastBid = 0;
    Enter(Phase::AwaitingReady, ReadyTime);
}

void Auction::Score()
{
    const std::vector<std::string> standings = Standings(state);
    for (const std::string& sessionId : standings) {
        // Equal profits share a position on the results screen, so they share the trophies of their places too.
        int shared = 0;
        int sharers = 0;
        for (std::size_t place = 0; place < standings.size(); ++place) {
            if (ProfitOf(state, standings[place]) == ProfitOf(state, sessionId)) {
                // With rewards of 30, 10, -10 and -20, two players tied for first get (30 + 10) /
                // 2 = 20 each. The city needs a reward for every place in the standings.
                shared += city.trophyRewards.at(place);
                ++sharers;
            }
        }
        PlayerState& player = state.players[sessionId];
        // A loss is limited to the trophies the player has: -20 becomes -5 for someone with 5.
        player.trophiesEarned = std::max(shared / sharers, -player.trophies);
    }
    state.status = Protocol::Finished;
    Enter(Phase::Paying);
}

void Auction::PayOut()
{
    // The phase moves on before anything can fail, so a payout is not tried twice, and the error
    // status stands until the payout has succeeded.
    Enter(Phase::Lingering, LingerTime);
    state.status = Protocol::RewardsError;
    if (backend.switches.failPayout)
        return;

    // Collected inside the transaction but shown in the room only after it commits, so a payout
    // that failed leaves no new balances in the state.
    std::map<std::string, Currencies> paid;
    try {
        backend.store.Transact([&] {
            for (const Seat& seat : seats) {
                // The game keeps no record of a seat that was given up, for another or by a join that heard no
                // answer. Unless the seat has won something, which the player will see arrive, it is not paid.
                if (!seat.wasTaken || (seat.hasLeft && !LeadsALot(seat.sessionId)))
                    continue;
                Player player = backend.LoadPlayer(seat.userId);
                Credit(player, seat.sessionId);
                backend.SavePlayer(player);
                paid[seat.sessionId] = player.currencies;
            }
        });
    } catch (const std::exception& error) {
        qCritical("A payout failed: %s", error.what());
        return;
    }

    for (const auto& [sessionId, currencies] : paid) {
        PlayerState& player = state.players[sessionId];
        // Compared before the next line overwrites the old rank, or no rise would be noticed.
        if (currencies.rank > player.rank)
            SeatOf(sessionId).newRank = currencies.rank;
        player.rank = static_cast<std::int8_t>(currencies.rank);
        player.trophies = currencies.trophies;
    }
    state.status = Protocol::RewardsSent;
}

// Charges the seat's lots, adds their contents and then applies the trophies that Score worked
// out, which may be negative. It changes only the given player; saving is left to PayOut.
void Auction::Credit(Player& player, const std::string& sessionId) const
{
    for (const LotState& lot : state.lots) {
        if (lot.bidOwner != sessionId)
            continue;
        player.AddMoney(-lot.bidValue);
        for (const Stack& stack : ContentsOf(lot))
            player.AddItems(stack);
    }
    player.AddTrophies(state.players.Find(sessionId)->trophiesEarned, backend.content);
}

} // namespace Server
