// Plays the game's main road in a real window: main_road [SCREENSHOT_FOLDER]

#include "engine/testing/Inspection.h"
#include "game/auction/room/IAuctionRoom.h"
#include "game/auction/yard/LotController.h"
#include "game/auction/yard/LotItem.h"
#include "game/auction/yard/StorageDisplay.h"
#include "tests/harness/game/AuctionHarness.h"

#include <QGuiApplication>

using namespace Zarvex;

namespace {

void Require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

/// The share of an area in which two pictures clearly differ.
double Difference(const QImage& one, const QImage& other, QRect area)
{
    // Compared with the three channel differences added up: 10, 10 and 10 make 30 and do not
    // count, 11, 10 and 10 do.
    constexpr int Clearly = 30;
    // Clipped to the first picture only, so the second must be at least as large.
    area &= one.rect();
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            changed +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > Clearly;
        }
    }
    // The cast comes first to avoid integer division: 50 changed pixels in 20 by 10 give 0.25. An
    // empty area gives 0.
    return area.isEmpty() ? 0 : double(changed) / area.width() / area.height();
}

class MainRoad : public AuctionHarness {
public:
    explicit MainRoad(QString folder) : screenshotFolder(std::move(folder)) { options.hasWindow = true; }

    void Play()
    {
        Start();
        StepToLobby();
        Keep("lobby");
        WinALot();
        SellWhatWasWon();
        Tap("catalogButton");
        Tap("toys");
        Keep("book");

        // One logged exception, or any line that mentions a QML file, fails the whole run, even if
        // every step before succeeded.
        for (const LogLine& line : Logs())
            Require(line.kind != LogKind::Exception && line.text.find(".qml") == std::string::npos, line.text.c_str());
    }

private:
    void WinALot()
    {
        // Set before joining, so that no bot bids against the player for the lead.
        GetServer().GetSwitches().bots = Server::BotPlay::NeverBid;
        JoinAuction();
        TakeTheLead(0);
        Keep("bidding");
        RequirePropsToBeDrawn();

        StepUntilScene("CollectUI", 400);
        Keep("collecting");
        CollectByHand();
        FinishAuction();
        Require(!PlayerOnServer().storage.empty(), "The lot that was won brought no items");
    }

    /// Taking the items away must change the picture where they stood.
    void RequirePropsToBeDrawn()
    {
        // The area becomes the smallest rectangle around all items, gaps between them included.
        // The full picture is taken before the first item is hidden.
        const auto items = Find<LotController>()->GetUnit(0)->Object().GetAllInChildren<LotItem>();
        const QImage full = Screenshot();
        QRectF area;
        for (const LotItem* item : items) {
            area |= ScreenRect(item->Object());
            item->Object().SetActive(false);
        }

        // More than a tenth of that rectangle must change. With no items the area is empty and the
        // share 0, so this fails as well.
        Require(Difference(full, Screenshot(), area.toRect()) > 0.1, "The yard's props are not drawn");
        // Shown again because the same auction is played on to its end.
        for (const LotItem* item : items)
            item->Object().SetActive(true);
    }

    void SellWhatWasWon()
    {
        // Read before the sale, as the check at the end compares the server's balance with it.
        const int money = PlayerOnServer().currencies.softCurrency;
        Tap("pawnShopButton");
        Tap("inventoryItem");
        Tap("inventoryItem");
        StepFor(3);
        Keep("pawn-shop");
        Tap("claimAllButton", 600);
        StepFor(3);
        Require(PlayerOnServer().currencies.softCurrency > money, "The sale brought no money");
    }

    void Keep(const QString& name)
    {
        // Steps even when no folder is given, so a run goes through the same frames with or
        // without screenshots.
        StepFor(1);
        if (!screenshotFolder.isEmpty())
            Require(Screenshot().save(screenshotFolder + '/' + name + ".png"), "A screenshot could not be saved");
    }

    QString screenshotFolder;
};

} // namespace

int main(int argc, char* argv[])
{
    Application::PrepareProcess(true);
    const QGuiApplication qt(argc, argv);
    try {
        // Without an argument value(1) is an empty string, and Keep then saves nothing. The
        // arguments can be read only once the application object exists.
        MainRoad(QCoreApplication::arguments().value(1)).Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The main road failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
