#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Tests once a frame whether a task is over. Awaiting it throws the error of a task that failed.
class WaitForTaskCompletion : public Wait {
public:
    template <class T>
    explicit WaitForTaskCompletion(Task<T> task) : WaitForTaskCompletion(task.Then([] {}), 0)
    {
    }

    bool KeepWaiting() const { return awaited.IsRunning(); }
    void await_resume() const { awaited.Result(); }

private:
    WaitForTaskCompletion(Task<> task, int) : Wait(Until([task] { return !task.IsRunning(); })), awaited(task) {}

    Task<> awaited;
};

} // namespace Zarvex
