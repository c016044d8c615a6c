/*
 * Checks how one SignalDispatcher delivers signals, how a coroutine waits for the next one, and
 * how GameServices finds a service by type. Each test gets a new fixture with its own bus and
 * three listeners. A listener keeps the values it hears, so its list shows how often it was called
 * and in which order.
 */
#include "framework/signals/SignalDispatcher.h"

#include "engine/testing/gtest/EngineTest.h"
#include "framework/signals/GameServices.h"
#include "framework/signals/WaitForSignal.h"

namespace GameSignals {
namespace {

using ServiceLocator::GameServices;

struct OnBid : Signal {
    int value = 0;
};

struct OnWinningBid : OnBid {};

struct Listener : Owner {
    void Hear(const OnBid* bid)
    {
        heard.push_back(bid ? bid->value : -1);
        // Cleared before it runs, so that a dispatch from inside the action cannot start it again.
        if (const auto action = std::exchange(once, nullptr))
            action();
    }

    std::vector<int> heard;
    std::function<void()> once;
};

struct Signals : EngineTest {
    void Subscribe(Listener& listener) { bus->AddListener<OnBid>(&listener, &Listener::Hear); }

    std::shared_ptr<SignalDispatcher> bus = std::make_shared<SignalDispatcher>();
    Listener first, second, third;
};

using testing::ElementsAre;

TEST_F(Signals, AListenerHearsItsExactTypeOnceUntilItLeavesOrDies)
{
    Subscribe(first);
    Subscribe(first);
    // This listener dies at the end of the statement, so the dispatches below must not reach it.
    Subscribe(*std::make_unique<Listener>());
    ISignalDispatcher& sender = *bus;
    sender.Dispatch(OnBid{.value = 5});
    sender.Dispatch(OnWinningBid());
    bus->Dispatch<OnBid>();
    bus->RemoveListener<OnBid>(&first, &Listener::Hear);
    bus->Dispatch(OnBid{.value = 6});
    EXPECT_THAT(first.heard, ElementsAre(5, -1));
}

TEST_F(Signals, ADispatchWalksTheLiveListAndSurvivesNestingAndErrors)
{
    ExpectLogged("bad listener");
    // First hears 1, leaves and sends 2, which only second hears. Third joins before the throw,
    // and the outer walk still goes on to second and third with 1.
    first.once = [this] {
        bus->RemoveListener<OnBid>(&first, &Listener::Hear);
        bus->Dispatch(OnBid{.value = 2});
        Subscribe(third);
        throw std::runtime_error("bad listener");
    };
    Subscribe(first);
    Subscribe(second);

    bus->Dispatch(OnBid{.value = 1});
    EXPECT_THAT(first.heard, ElementsAre(1));
    EXPECT_THAT(second.heard, ElementsAre(2, 1));
    EXPECT_THAT(third.heard, ElementsAre(1));
}

TEST_F(Signals, AWaitHearsOnlyWhatComesAfterIt)
{
    bus->Dispatch<OnBid>();
    // The bus is a parameter and no capture: the coroutine's frame keeps its own copy, while the
    // closure dies with this statement.
    const Task<> waiting = [](auto dispatcher) -> Task<> { co_await WaitForSignal<OnBid>(dispatcher); }(bus);
    Step(3);
    EXPECT_FALSE(waiting.IsDone());
    bus->Dispatch<OnBid>();
    Step();
    EXPECT_TRUE(waiting.Succeeded());
}

TEST_F(Signals, AServiceIsFoundOnlyByItsRegisteredTypeAndOnlyInItsRun)
{
    const auto service = std::make_shared<OnWinningBid>();
    GameServices::RegisterService<OnBid>(std::make_shared<OnBid>());
    GameServices::RegisterService<OnBid>(service);
    EXPECT_EQ(GameServices::GetService<OnBid>(), service);
    EXPECT_EQ(GameServices::GetService<OnWinningBid>(), nullptr);
    Start();
    EXPECT_EQ(GameServices::GetService<OnBid>(), nullptr);
}

} // namespace
} // namespace GameSignals
