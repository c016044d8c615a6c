/*
 * Drives the preloading of rewarded ads with two networks, "a" and "b", in simulated time. A test
 * starts with Mediate or Begin, makes the networks answer by hand, lets seconds pass with Fly, and
 * then checks the requests, the analytics events and the log.
 */
#include "ads/mediation/tests/MediationTest.h"

namespace VNCore {
namespace {

using testing::ElementsAre;

class PreLoading : public MediationTest {
protected:
    /// Returns once "a" has been asked.
    void Begin()
    {
        Mediate(AdType::Rewarded, "{}", R"({"tryNext": 6, "loadCutOffTimer": 10})");
        Step();
        ASSERT_EQ(a->askedAt.size(), 1u);
    }

    std::vector<std::string> Completions()
    {
        // An entry reads: network, place in the order counted from 1, completed, aborted, and load
        // time in milliseconds, with a dash where there is none.
        return analytics->Sent("vn_ads_cache_completed",
                               {"vadnetwork", "vadnetwork_order", "vcache_completed", "aborted", "vcache_load_time"});
    }

    std::size_t Attempts() { return analytics->events["vn_ads_cache_started"].size(); }
};

TEST_F(PreLoading, LocationsStartByPriorityAtTheEndOfTheFrame)
{
    Mediate(AdType::Rewarded, R"({"slow": {"initialLoadPriority": 0, "timeToFirstLoad": 3}, "tie": {},
                                  "second": {"initialLoadPriority": 2}, "first": {"initialLoadPriority": 1}})");
    EXPECT_TRUE(a->askedAt.empty());
    Step();
    // Priority decides among timers that expire in the same frame, and locations without one come
    // last. "slow" has the lowest number, but its 3 seconds hold it back.
    EXPECT_THAT(a->askedAt, ElementsAre("first", "second", "tie", "defaultScreen"));
    Fly(5);
    EXPECT_EQ(a->askedAt.back(), "slow");
}

TEST_F(PreLoading, ASlowNetworkKeepsLoadingBesideTheNextAndASuccessEndsTheRetries)
{
    Begin();
    Fly(5);
    // 5 seconds are still within the turn of 6, and the 7 reached next are past it.
    EXPECT_TRUE(b->askedAt.empty());
    Fly(2);
    ASSERT_EQ(b->askedAt.size(), 1u);

    b->loading.Resolve();
    Fly(1);
    a->FailLoad();
    Fly(300);
    // "a" fails 5 + 2 + 1 = 8 seconds after its request, hence 8000. The attempt has succeeded
    // with "b" by then, so no retry follows.
    EXPECT_THAT(Completions(), ElementsAre("b 2 1 0 0", "a 1 0 0 8000"));
    EXPECT_EQ(Attempts(), 1u);
}

TEST_F(PreLoading, AFailureMovesOnAtOnceAndTheLastIsRetriedAfterTheCutOff)
{
    Begin();
    a->FailLoad();
    // The failure itself asks "b", without any time passing.
    ASSERT_EQ(b->askedAt.size(), 1u);
    b->FailLoad();
    EXPECT_EQ(CountLogged("Rejected all 2 networks"), 1);
    // The networks fail with one text, and the failure of each names it.
    for (const char* network : {"a", "b"})
        EXPECT_EQ(CountLogged(fmt::format("The network {} failed to load an ad for ", network)), 1) << network;

    // 9 seconds fall short of the cut-off of 10, and 11 exceed it.
    Fly(9);
    EXPECT_EQ(Attempts(), 1u);
    Fly(2);
    EXPECT_EQ(Attempts(), 2u);
}

TEST_F(PreLoading, AnAttemptEndsWhenItsLastNetworkIsAbortedLongAfterItsTurn)
{
    Begin();
    Fly(7);
    b->FailLoad();
    Fly(230);
    // "b" has failed, but "a" is still loading, so the attempt is not over.
    EXPECT_EQ(CountLogged("Rejected all"), 0);

    Fly(6);
    // "a" has been aborted by now, so its ad is ignored and its entry shows an abort without a
    // load time.
    a->loading.Resolve();
    Fly(10);
    EXPECT_THAT(Completions(), ElementsAre("b 2 0 0 0", "a 1 0 1 -"));
    EXPECT_EQ(Attempts(), 2u);
}

TEST_F(PreLoading, NothingHappensAfterTheShutdown)
{
    Begin();
    proxy->ShutdownEvent.Raise();
    // Before a shutdown this failure would ask "b" at once and be reported as a completion.
    a->FailLoad();
    Fly(300);
    EXPECT_TRUE(b->askedAt.empty());
    EXPECT_TRUE(Completions().empty());
    EXPECT_EQ(Attempts(), 1u);
}

} // namespace
} // namespace VNCore
