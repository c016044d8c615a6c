#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/onboarding/CurrencyDaoOffline.h"
#include "game/core/onboarding/OfflineConfig.h"
#include "game/core/onboarding/OfflineInventoryModel.h"
#include "game/core/onboarding/OnboardingAnalytics.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/PlayerPrefsConstants.h"
#include "game/core/tests/CoreTest.h"

namespace Zarvex {
namespace {

using Onboarding = CoreTest;
using enum ItemQualityState;

TEST_F(Onboarding, ItsCurrenciesFollowTheirSignalsAndLeaveTheRealOnesAlone)
{
    const auto model = Service<CurrencyModel>();
    const auto dispatcher = Service<SignalDispatcher>();
    // Listening starts once the model exists, so the signal that its constructor dispatches is not
    // among the two counted at the end.
    const Heard<OnCurrencyModelDaoSignal> switches;

    // Sent while the online store is still active, so the offline one has to listen before it is
    // switched to. The later of the two softCurrency pairs counts, and 500 + 120 gives the 620
    // expected below.
    dispatcher->Dispatch(OnCurrencyOfflineSetValuesSignal{
        .currencyValues = {{"softCurrency", 1}, {"softCurrency", 500}, {"cities", 4}}});
    model->SwitchToOfflineDao();
    dispatcher->Dispatch(OnCurrencyOfflineChangeValueSignal{.difference = {"softCurrency", 120}});
    dispatcher->Dispatch(OnCurrencyOfflineChangeValueSignal{.difference = {"pawnTokens", 3}});
    // Emptying the cache must not lose the offline amounts, since no server could supply them
    // again.
    model->InvalidateCache();

    const CurrencyAmounts offline = model->Require().Result();
    EXPECT_EQ(offline.SoftCurrency, 620);
    EXPECT_EQ(offline.PawnTokens, 3);
    EXPECT_THAT(offline.Cities, testing::ElementsAre("City01"));
    EXPECT_THROW(model->Put("{}"), std::logic_error);

    model->SwitchToOnlineDao();
    EXPECT_EQ(model->Require().Result().SoftCurrency, PlayerOnServer().currencies.softCurrency);
    EXPECT_EQ(switches.size(), 2u);
}

TEST_F(Onboarding, ItsInventoryHasOneEntryForEachUnitAndOnlyShrinks)
{
    // Two worn "a" become two entries, the amount of -1 yields none and the new "a" adds one,
    // which makes three.
    const auto inventory = std::make_shared<OfflineInventoryModel>(
        std::vector<OfflineInventoryItem>{{"a", 2, WORN}, {"b", -1, WORN}, {"a", 1, NEW}});
    // A removal before the first read changes nothing: the count is still 0, and the read then
    // yields all three entries.
    inventory->RemoveItem("a", WORN);
    EXPECT_EQ(inventory->InventoryItemCount(), 0);
    EXPECT_EQ(Await(inventory->GetInventoryItems()).size(), 3u);

    // No "a" is in the state OLD, so this call removes nothing. The next takes just one of the two
    // worn units.
    inventory->RemoveItem("a", OLD);
    inventory->RemoveItem("a", WORN);
    EXPECT_THAT(Await(inventory->GetInventoryItems()),
                testing::ElementsAre(ItemData{"a", 1, WORN}, ItemData{"a", 1, NEW}));
}

TEST_F(Onboarding, APriceRowInAStateOfNoKnownNameIsLeftOutAndTheOthersAreRead)
{
    // The names are case-sensitive, so "worn" is refused just as "MINT" is.
    ExpectLogged(R"(The tutorial's prices name no state "MINT")");
    ExpectLogged(R"(The tutorial's prices name no state "worn")");
    const OfflineConfig prices = OfflineConfig::Load("TestPrices/StatesOfOtherBuilds");
    std::vector<std::pair<std::string, int>> rows;
    for (const OfflineItemConfig& row : prices.ItemConfigs)
        rows.emplace_back(row.Id, row.Price);
    EXPECT_THAT(rows, testing::ElementsAre(testing::Pair("radio", 40), testing::Pair("lamp", 25)));
    EXPECT_EQ(prices.GetItemPrice("lamp", ItemQualityState::WORN), 25);
}

TEST_F(Onboarding, ItsStepSurvivesARestartAndItsActionsAreReported)
{
    EXPECT_EQ(OnboardingDAO().GetCurrentStep(), OnboardingSteps::FirstAuction);
    OnboardingDAO().SetCurrentStep(OnboardingSteps::SecondAuction);
    OnboardingAnalytics::TriggerOptionalAction(OnboardingActions::Bid);
    OnboardingAnalytics::TriggerAction(OnboardingActions::Unassigned);

    // The step was set before this start, so reading SecondAuction afterwards shows that it came
    // from storage.
    Start();
    StepToStartFlow();
    EXPECT_EQ(OnboardingDAO().GetCurrentStep(), OnboardingSteps::SecondAuction);
    // One event is expected from two calls, because LogAction drops Unassigned before sending.
    EXPECT_THAT(RecordedAnalytics::Events("onboarding_step_finished"),
                testing::ElementsAre(
                    Json{{"step_number", 7}, {"step_name", "Bid"}, {"optional", 1}, {"onboarding_version", 1}}));
}

TEST_F(Onboarding, ItsStepIsStoredByNameAndOneStoredAsANumberStillReads)
{
    OnboardingDAO().SetCurrentStep(OnboardingSteps::SecondAuction);
    const auto rows = VNPlayerPrefs::GetAllUserPrefs();
    const auto row =
        std::ranges::find(rows, std::string(PlayerPrefsConstants::CURRENT_TUTORIAL_STEP), &VNUserPrefs::id);
    // An assertion that ends the test, since the next lines dereference row.
    ASSERT_NE(row, rows.end());
    // The stored data is JSON text, so the quotation marks belong to the value.
    EXPECT_EQ(std::pair(row->data, row->objectFullNameType),
              std::pair(std::string(R"("SecondAuction")"), std::string("Zarvex.Onboarding.OnboardingSteps")));

    // As earlier builds wrote it.
    VNPlayerPrefs::Set(PlayerPrefsConstants::CURRENT_TUTORIAL_STEP, 1);
    EXPECT_EQ(OnboardingDAO().GetCurrentStep(), OnboardingSteps::PawnShop);
}

} // namespace
} // namespace Zarvex
