/*
 * Runs coroutines, a semaphore and events through their edge cases, with the engine's frames
 * stepped by hand where time matters. A routine that awaits Seconds or NextFrame goes on as Step
 * or StepFor moves the clock, while a resolved promise or a passed permit reaches its awaiter
 * without a step. Customer owns the coroutines it starts, so destroying one ends them; the
 * semaphore and event tests rest on that.
 */
#include "engine/Engine.h"
#include "engine/flow/Semaphore.h"
#include "engine/testing/gtest/EngineTest.h"

namespace Engine {
namespace {

using Tasks = EngineTest;

Task<int> Double(Task<int> input)
{
    co_return 2 * co_await input;
}

Task<> FailAfter(double seconds)
{
    co_await Seconds(seconds);
    throw std::runtime_error("out of stock");
}

struct Customer : Owner {
    Task<> Visit(Semaphore* counter, std::vector<int>* served, int id)
    {
        // The permit lives in the coroutine's frame, so it goes back when the visit ends and also
        // when its owner's death destroys the frame.
        const auto permit = co_await counter->Acquire();
        served->push_back(id);
        co_await Seconds(1);
    }

    Task<> GiveUp(bool* wentOn)
    {
        // This stops the very routine that runs it, which still goes on to its next co_await and
        // is not resumed from there.
        StopAllRoutines();
        co_await NextFrame();
        *wentOn = true;
    }

    void Count() { ++calls; }

    int calls = 0;
};

TEST_F(Tasks, ValuesAndErrorsReachEveryAwaiter)
{
    const Promise<int> price;
    const Task<int> first = Double(price), second = Double(first);
    price.Resolve(21);
    // A promise settles once: this 5 is ignored, so the results stay 2 * 21 = 42 and 2 * 42 = 84.
    price.Resolve(5);
    EXPECT_EQ(first.Result(), 42);
    EXPECT_EQ(second.Result(), 84);

    EXPECT_THROW(Double(Promise<int>::Rejected(std::out_of_range("no"))).Result(), std::out_of_range);
}

TEST_F(Tasks, OnlyErrorsThatNobodyHandlesAreReported)
{
    int rejections = 0;
    UnhandledRejection().Add([&] { ++rejections; });
    std::string caught;
    FailAfter(1).Then([] { ADD_FAILURE(); }).Catch([&](const std::exception& error) { caught = error.what(); });
    StepFor(2);
    EXPECT_EQ(caught, "out of stock");
    EXPECT_EQ(CountLogged("out of stock") + rejections, 0);

    // Two failures follow that nobody catches: one is expected in the log, and the handler above
    // counts one.
    ExpectLogged("out of stock");
    FailAfter(1);
    Promise<>::Rejected(std::runtime_error("nobody listens")).Then([] {});
    StepFor(2);
    EXPECT_EQ(rejections, 1);
}

TEST_F(Tasks, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot)
{
    const auto wait = [](Wait until) -> Task<> { co_await until; };
    Time::SetScale(0.5);
    const Task<> game = wait(Seconds(1)), real = wait(Milliseconds(1000));

    // A frame is 1/60 of a real second, so the real wait ends at frame 60; at half speed a game
    // second takes 120.
    Step(59);
    EXPECT_FALSE(real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone());
    Step(59);
    EXPECT_FALSE(game.IsDone());
    Step();
    EXPECT_TRUE(game.IsDone());
}

TEST_F(Tasks, ARoutineThatStopsItselfEndsAtItsNextWait)
{
    Customer customer;
    bool wentOn = false;
    const Task<> routine = customer.GiveUp(&wentOn);
    Step(2);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(wentOn);
}

TEST_F(Tasks, APermitPassesOnWhenItsHolderOrAWaiterIsGone)
{
    Semaphore counter;
    std::vector<int> served;
    std::array<std::optional<Customer>, 4> customers;
    for (int id = 0; auto& customer : customers)
        customer.emplace().Visit(&counter, &served, id++);

    // The order matters: with 1 out of the queue first, the permit that 0 gives back goes straight
    // to 2, before any frame is stepped.
    customers[1].reset();
    customers[0].reset();
    EXPECT_THAT(served, testing::ElementsAre(0, 2));
    StepFor(3);
    EXPECT_THAT(served, testing::ElementsAre(0, 2, 3));
    EXPECT_EQ(counter.Available(), 1);
}

TEST(Events, RaisingWalksASnapshotButNeverCallsADeadOwner)
{
    Event<int> event;
    Customer removed, late;
    auto destroyed = std::make_unique<Customer>();
    event.Add([&] {
        event.Remove(&removed, &Customer::Count);
        event.Add(&late, &Customer::Count);
        destroyed.reset();
    });
    event.Add(&removed, &Customer::Count);
    event.Add(destroyed.get(), &Customer::Count);

    // The first handler changes the list in the middle of the round: the removed one is still
    // called, the late one not until the next round.
    event.Raise(1);
    EXPECT_EQ(std::pair(removed.calls, late.calls), std::pair(1, 0));
    event.Raise(2);
    EXPECT_EQ(std::pair(removed.calls, late.calls), std::pair(1, 1));
}

TEST(Events, HandlersOfOwnersThatAreGoneAreLetGoAsOthersSubscribe)
{
    Event<> event;
    // Each handler holds a copy, so the use count tells how many handlers the event still keeps,
    // plus one for this pointer.
    const auto held = std::make_shared<int>();
    const Customer living;
    event.Add(&living, [held] {});
    for (int i = 0; i < 10'000; ++i) {
        const Customer passing;
        event.Add(&passing, [held] {});
    }
    // The living one's handler, and no more of the others than the list held at its last sweep.
    EXPECT_LE(held.use_count(), 1 + 3);
}

} // namespace
} // namespace Engine
