/*
 * Checks that a coroutine which awaits the wait goes on once the task succeeds and receives the
 * task's own error when it fails.
 */
#include "game/core/flow/WaitForTaskCompletion.h"

#include "engine/testing/gtest/EngineTest.h"

namespace Zarvex {
namespace {

using TaskWait = EngineTest;

Task<> WaitFor(Task<int> task)
{
    co_await WaitForTaskCompletion(task);
}

TEST_F(TaskWait, EndsWithItsTaskAlsoWhenThatFails)
{
    // No frame is stepped here, so a task that is already over must not cost a wait.
    EXPECT_TRUE(WaitFor(Promise<int>::Resolved(1)).Succeeded());

    const Promise<int> connection;
    const Task<> routine = WaitFor(connection);
    Step(3);
    EXPECT_TRUE(routine.IsRunning());
    connection.Reject(std::range_error("broken"));
    EXPECT_THROW(Await(routine, 1), std::range_error);
}

} // namespace
} // namespace Zarvex
