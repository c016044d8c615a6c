#include "tests/soak/Soak.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Server::Fault;

constexpr double RoundSeconds = 150;

struct RandomPlay : Soak {
    /// Plays in rounds. Each must leave a game that can get back to its hub and agrees with the server.
    void PlayRounds(const std::function<void()>& play)
    {
        const double wanted = isLong ? 20 * 3600 : RoundSeconds;
        // Odd seeds begin after the tutorial.
        if (seed % 2 == 1) {
            StepToLobby();
            GiveAllowance();
        }

        for (double played = RoundSeconds; played <= wanted; played += RoundSeconds) {
            play();
            EXPECT_FALSE(Screenshot().isNull());
            FindTheHub();
            CatchUpWithAnAuctionLeftBehind();
            ExpectScreensToMatchServer();
            if (HasFailure())
                return;
            player.Note(fmt::format("all is well after {} s of random play", played));
            BeginAnotherRound();
        }
    }

    void BeginAnotherRound()
    {
        const int roll = player.Roll(12);
        if (roll == 0)
            StartAsNewPlayer();
        else if (roll < 3)
            Start();
        else if (roll < 7)
            GiveAllowance();
    }

    Fault AnyFault()
    {
        static constexpr const char* Paths[] = {"",      "",      "",         "/me",      "/profile",    "/configs",
                                                "/pawn", "/pawn", "/actions", "/gacha",   "/catalog",    "/identity",
                                                "/auth", "/ads",  "/social",  "/remote-", "request-room"};
        static constexpr Fault::Kind Kinds[] = {Fault::Kind::Error, Fault::Kind::Delay, Fault::Kind::Silence,
                                                Fault::Kind::Garbage, Fault::Kind::Stall};
        static constexpr int Statuses[] = {400, 403, 409, 429, 500, 503};
        // No empty list or object: for several calls that is a true answer ("no sales", "no linked account"), and a
        // server that lies so cannot be told from one that is right.
        static constexpr const char* WrongShapes[] = {"null", "7", R"([{"id":7}])", R"({"currencies":[]})"};

        Fault fault{.path = player.OneOf(Paths),
                    .kind = player.OneOf(Kinds),
                    .count = 1 + player.Roll(6),
                    .status = player.OneOf(Statuses),
                    .delay = 100ms * player.Roll(200)};
        if (fault.kind == Fault::Kind::Error && player.Roll(3) == 0) {
            fault.status = 200;
            fault.body = player.OneOf(WrongShapes);
        }
        return fault;
    }

    void ChangeTheWeather()
    {
        Server::LocalServer& backend = GetServer();
        backend.ClearFaults();
        for (int count = player.Roll(3); count > 0; --count) {
            const Fault fault = AnyFault();
            player.Note(fmt::format("{} faults of kind {} at '{}': {} {}", fault.count, int(fault.kind), fault.path,
                                    fault.status, fault.body));
            backend.Inject(fault);
        }
        backend.GetSwitches() = {.maintenance = player.Roll(40) == 0,
                                 .refuseRejoins = player.Roll(10) == 0,
                                 .muteRooms = player.Roll(15) == 0,
                                 .failPayout = player.Roll(10) == 0};
        if (player.Roll(4) == 0) {
            player.Note("sockets drop");
            backend.DropSockets();
        }
    }
};

TEST_F(RandomPlay, BreaksNothing)
{
    PlayRounds([&] { player.PlayFor(RoundSeconds); });
}

TEST_F(RandomPlay, OnABadNetworkLosesNothingAndRecovers)
{
    constexpr int Spells = 10;
    PlayRounds([&] {
        for (int spell = 0; spell < Spells; ++spell) {
            ChangeTheWeather();
            player.PlayFor(RoundSeconds / Spells);
        }
        player.Note("the faults stop");
        GetServer().ClearFaults();
        GetServer().GetSwitches() = {};
    });

    // A request that fails ends the routine that made it, and the log is where that error belongs.
    std::erase_if(logs, [](const LogLine& line) { return line.kind == LogKind::Exception; });
}

} // namespace
