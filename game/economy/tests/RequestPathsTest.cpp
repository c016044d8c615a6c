#include "engine/testing/gtest/EngineTest.h"
#include "game/core/backend/RequestErrors.h"
#include "game/economy/catalog/CatalogDao.h"
#include "game/economy/chests/GachaApiClient.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using RequestPaths = HarnessTest<GameHarness>;

template <class T>
Task<> Finish(Task<T> call)
{
    co_await call;
}

// Chest and player ids come from the server; neither may reach another call, a query or a fragment.
TEST_F(RequestPaths, ChestAndBookIdsStayOneWholePartOfThePath)
{
    StepToServices();
    const std::string id = "../x?y#z";
    struct Case {
        std::function<Task<>()> call;
        std::string path;
        /// The refusal of the call's own handler, which is handed the whole id.
        std::string refusal;
    };
    const Case cases[] = {
        {[&] { return Finish(GachaApiClient::OpenGachaChest(id)); }, "/gacha/..%2Fx%3Fy%23z/actions/open",
         "There is no such chest"},
        {[&] { return Finish(CatalogApiClient::GetCatalogedItems(id)); }, "/catalog/..%2Fx%3Fy%23z",
         "That is another player's book"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        GetServer().ClearRequests();
        try {
            Await(each.call());
            ADD_FAILURE() << "the server took the id";
        } catch (const RequestFailureException& failure) {
            EXPECT_THAT(failure.RequestMessage, testing::HasSubstr(each.refusal));
        }
        EXPECT_THAT(GetServer().Requests(each.path), testing::SizeIs(1));
    }
}

} // namespace
} // namespace Zarvex
