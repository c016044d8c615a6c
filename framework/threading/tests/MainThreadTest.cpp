/*
 * Checks the order in which both queues run their actions, and what an exception does to the rest.
 */
#include "framework/threading/MainThread.h"

#include "engine/testing/gtest/EngineTest.h"

#include <thread>

namespace VNCore {
namespace {

using MainThread = EngineTest;

TEST_F(MainThread, TheDispatcherRunsAWorkersActionsInOrderAndTheirsInTheSameDrain)
{
    using Dispatcher = KestrelMainThreadDispatcher;
    EXPECT_THROW(Dispatcher::Enqueue([] {}), std::logic_error);
    SceneObject::Create("Dispatcher").Add<Dispatcher>();

    std::string order;
    std::thread([&] {
        // The nested action is queued only during the drain, behind the second one, hence "main
        // nested".
        Dispatcher::Enqueue([&] { Dispatcher::Enqueue([&] { order += "nested"; }); });
        Dispatcher::Enqueue([&] { order += IsMainThread() ? "main " : "worker "; });
    }).join();
    Step();
    EXPECT_EQ(order, "main nested");
}

TEST_F(MainThread, AFailingActionLeavesTheRestForTheNextFrame)
{
    bool hasRun = false;
    KestrelMainThread::Instance()->QueueEvent([] { throw std::runtime_error("clumsy"); });
    KestrelMainThread::Instance()->QueueEvent([&] { hasRun = true; });
    // The first action throws and ends this pass; the second stays queued until the next Step.
    Step();
    EXPECT_FALSE(hasRun);
    Step();
    EXPECT_TRUE(hasRun);
    ExpectLogged("clumsy");
}

} // namespace
} // namespace VNCore
