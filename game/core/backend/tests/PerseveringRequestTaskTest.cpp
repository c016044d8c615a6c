/*
 * Runs the retry loop on scripted outcomes and checks when each attempt starts, which signals go
 * out and how the run ends. No server takes part, as the callbacks resolve or reject their own
 * tasks. The pause is also measured by itself, from a longer first value, so that its upper limit
 * is reached within a few steps.
 */
#include "game/core/backend/PerseveringRequestTask.h"

#include "game/core/backend/RetryDelay.h"
#include "game/core/tests/CoreTest.h"

namespace Zarvex {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

struct Persevering : EngineTest {
    void SetUp() override
    {
        EngineTest::SetUp();
        GameServices::RegisterService<SignalDispatcher>(std::make_shared<SignalDispatcher>());
    }
};

TEST_F(Persevering, RepeatsServerErrorsWithGrowingPausesAndGivesUpOnClientErrors)
{
    struct Case {
        std::vector<int> statuses;
        std::vector<double> attemptTimes;
        bool succeeds;
    };
    // Pauses of 0.5, 1, 2 and 4 seconds put the attempts at 0, 0.5, 1.5, 3.5 and 7.5. A 429 and a
    // missing answer are repeated like a 503. In the last case 399 lies just below the client
    // errors and is repeated, while 499 is the highest of them and ends the run.
    const Case cases[] = {
        {{200}, {0}, true},
        {{503, 429, 0, 200}, {0, 0.5, 1.5, 3.5}, true},
        {{500, 500, 500, 500, 500}, {0, 0.5, 1.5, 3.5, 7.5}, false},
        {{404}, {0}, false},
        {{399, 499}, {0, 0.5}, false},
    };

    for (const Case& sample : cases) {
        // Created anew for each case, so that the counts below cover one run only.
        const Heard<TryingToReconnectSignal> trying;
        const Heard<ReconnectionFinishedSignal> finished;
        const double start = Time::Unscaled();
        std::vector<double> times;

        const Task<int> run = PerseveringRequestTask::Fetch([&]() -> Task<int> {
            // The number of recorded times is the index of this attempt; at() throws if the loop
            // makes one attempt too many.
            const int status = sample.statuses.at(times.size());
            times.push_back(Time::Unscaled() - start);
            return status == 200 ? Promise<int>::Resolved(42)
                                 : Promise<int>::Rejected(RequestFailureException(status, ""));
        });

        if (sample.succeeds)
            EXPECT_EQ(Await(run), 42);
        else
            EXPECT_THROW(Await(run), RequestFailureException);
        EXPECT_THAT(times, Pointwise(DoubleNear(0.1), sample.attemptTimes));
        // However many retries a run needs, it announces them once.
        EXPECT_EQ(trying.size(), times.size() > 1 ? 1u : 0u);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].status, sample.succeeds);
    }
}

TEST_F(Persevering, AnyOtherErrorEndsTheRunAtOnceAndClosesOnlyARetryItAnnounced)
{
    const Heard<ReconnectionFinishedSignal> finished;
    const Task<> run = PerseveringRequestTask::Run([]() -> Task<> { throw ServerMaintenanceException(); });
    // Read without Await: the callback throws at once, so the run is over when Run returns.
    EXPECT_THROW(run.Result(), ServerMaintenanceException);
    EXPECT_TRUE(finished.empty());

    // A garbled answer after a time-out: the pop-up that the retry opened must not stay.
    int attempts = 0;
    // The first attempt fails with status 0 and is repeated; the second fails with another type,
    // which ends the run although attempts are left.
    const Task<> retried = PerseveringRequestTask::Run([&]() -> Task<> {
        if (++attempts == 1)
            throw RequestFailureException(0, "");
        throw std::runtime_error("Expected JSON");
    });
    EXPECT_THROW(Await(retried), std::runtime_error);
    EXPECT_EQ(attempts, 2);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].status);
}

Task<std::vector<double>> MeasurePauses(int firstMilliseconds, int count)
{
    RetryDelay delay(firstMilliseconds);
    std::vector<double> pauses;
    while (count-- > 0) {
        const double start = Time::Unscaled();
        co_await delay.Next();
        pauses.push_back(Time::Unscaled() - start);
    }
    co_return pauses;
}

TEST_F(Persevering, ThePauseStopsGrowingAtHalfAMinute)
{
    // 10 doubles to 20 seconds, the next doubling to 40 is cut to 30, and there it stays.
    EXPECT_THAT(Await(MeasurePauses(10'000, 4)), Pointwise(DoubleNear(0.1), {10.0, 20.0, 30.0, 30.0}));
}

} // namespace
} // namespace Zarvex
