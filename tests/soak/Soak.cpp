#include "tests/soak/Soak.h"

#include "engine/net/Http.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "game/economy/inventory/InventoryItemUI.h"
#include "game/economy/pawnshop/SlotButtonUI.h"

#include <QScopedValueRollback>

using namespace Zarvex;

namespace {

constexpr double LongFrame = 0.25;
/// Enough for the tutorial, or for the longest time-outs and a whole auction.
constexpr double LongestWayToTheHub = 900;
constexpr int PatienceSeconds = 8;

const std::vector<std::string_view> WaysOut = {
    "adCloseButton",   "backButton",  "closeButton", "closePawnShopButton", "hurryOkButton",
    "resultsOkButton", "retryButton", "revealArea",  "skipCollectButton",
};

int NumberIn(std::string text)
{
    std::erase_if(text, [](char character) { return character < '0' || character > '9'; });
    return text.empty() ? -1 : std::stoi(text);
}

} // namespace

Soak::Soak()
{
    options.seed = seed;
}

void Soak::TearDown()
{
    if (HasFailure() && Application::IsRunning())
        fmt::print("Seed {} ended on this screen: {}\n", seed, ToText(Dump()));
    HarnessTest::TearDown();
}

void Soak::StartAsNewPlayer()
{
    Stop();
    std::filesystem::remove_all(options.dataFolder);
    Start();
}

void Soak::GiveAllowance()
{
    EditPlayer([&](Server::Player& record) {
        record.AddMoney(player.Roll(5000));
        record.AddItems({player.OneOf(GetServer().GetContent().items).id, 1 + player.Roll(4)});
        record.chests["pawn_chest"] += player.Roll(2);
    });
    ReloadLobby();
}

void Soak::FindTheHub()
{
    const QScopedValueRollback frames(frameSeconds, LongFrame);
    const auto isAtTheHub = [this] {
        return Scenes::LoadedNames() == std::vector<std::string>{"LobbyUI"} && CanTap("playButton") &&
               CanTap("pawnShopButton") && OnboardingDAO().HasFinishedOnboarding();
    };

    const double deadline = Time::Unscaled() + LongestWayToTheHub;
    for (int calmSeconds = 0, idleSeconds = 0; calmSeconds < PatienceSeconds; StepFor(1)) {
        if (Time::Unscaled() > deadline)
            throw std::runtime_error("A dead end: no way leads back to the hub");

        calmSeconds = isAtTheHub() && Http::InFlight() == 0 ? calmSeconds + 1 : 0;
        if (isAtTheHub() || player.TapOneOf(WaysOut) || player.TapOneOf({"auctionButton"}))
            idleSeconds = 0;
        else if (++idleSeconds > PatienceSeconds)
            player.Act();
    }
}

void Soak::CatchUpWithAnAuctionLeftBehind()
{
    // A rejoin that fails, like a join whose answer never came, leaves the player in the lobby with the auction saved
    // and the figures that the start flow read before. The room may keep the seat and pay it all the same, and only
    // the next pass through the start flow reads the record again (and tries the saved auction again), so until then
    // the lobby rightly shows the figures from before the payout. A player sees it after starting the game again, and
    // so does this check: once for each saved auction, since the game keeps one that it cannot rejoin until another
    // replaces it.
    if (!GameServices::GetService<AuctionConnectionService>()->HasActiveAuction())
        return;
    const auto saved = VNCore::VNPlayerPrefs::Get<AuctionConnectionData>(AuctionConnectionService::currentRoomKey);
    const std::string auction = saved.RoomId + " " + saved.SessionId + " " + saved.ReservationJson;
    if (std::exchange(caughtUpWith, auction) == auction)
        return;
    player.Note("starts the game again, which kept an auction that it could not rejoin");
    Start();
    FindTheHub();
}

void Soak::ExpectScreensToMatchServer()
{
    const QScopedValueRollback frames(frameSeconds, LongFrame);
    const Server::Player record = PlayerOnServer();
    EXPECT_EQ(NumberIn(TextOf("currencyTxt")), record.currencies.softCurrency);
    EXPECT_EQ(NumberIn(TextOf("trophiesTxt")), record.currencies.trophies);

    Tap("pawnShopButton");
    StepUntilScene("PawnShopUI", 5);
    StepFor(1);
    std::multiset<std::pair<std::string, std::string>> shownItems, storedItems;
    for (const InventoryItemUI* cell : FindAll<InventoryItemUI>())
        shownItems.emplace(cell->ItemId, NameOf(cell->ItemState));
    for (const Server::Stack& stack : record.storage)
        std::fill_n(std::inserter(storedItems, storedItems.end()), stack.quantity,
                    std::pair(stack.itemId, stack.state));
    EXPECT_EQ(shownItems, storedItems);

    std::set<std::string> shownSales, storedSales;
    for (const SlotButtonUI* slot : FindAll<SlotButtonUI>())
        shownSales.insert(slot->timerId);
    shownSales.erase("");
    for (const Server::Sale& sale : record.sales)
        storedSales.insert(sale.id);
    EXPECT_EQ(shownSales, storedSales);
}
