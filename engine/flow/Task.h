#pragma once

#include "engine/core/Owner.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

/// What a task's handles and its coroutine, if it has one, share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    ~TaskState();

    void Begin(std::coroutine_handle<> coroutine, const Owner* owner);
    void Suspend();
    void Resume();
    void Finish(Status outcome);
    void Cancel();
    void WhenDone(std::function<void()> continuation);

    Status status = Status::Pending;
    std::exception_ptr error;
    bool isErrorHandled = false;
    bool isPromise = false;

private:
    std::coroutine_handle<> frame;
    bool isRunning = false;
    bool isCancelRequested = false;
    std::vector<std::function<void()>> continuations;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
class Coroutine;

/// Ends the coroutines that were cancelled while they ran and have reached a wait since.
void EndCancelledRoutines();
/// Ends every coroutine; none resumes again in this run.
void EndAllRoutines();

} // namespace Detail

/// Continues a suspended coroutine once, unless it has ended meanwhile. Every awaiter's await_suspend takes one.
class Resumer {
public:
    template <class T>
    Resumer(std::coroutine_handle<Detail::Coroutine<T>> coroutine) : state(coroutine.promise().state)
    {
        coroutine.promise().state->Suspend();
    }

    bool IsWaiting() const;
    void Resume();
    void Cancel();

private:
    std::weak_ptr<Detail::TaskState> state;
};

/// The result of a coroutine or promise. Copies share it, and any number of coroutines may await it.
///
/// A coroutine starts at once and runs to its end whether or not its task is kept; an error that nobody handles is
/// logged. As a member of an Owner it ends with that owner, and so does whatever awaits it. As a member of a class
/// that derives from enable_shared_from_this it keeps its object alive. Its parameters must be values.
template <class T>
class Task {
    using Status = Detail::TaskState::Status;

public:
    using promise_type = Detail::Coroutine<T>;

    /// No task: it is never running, and awaiting it is a mistake.
    Task() = default;

    explicit operator bool() const { return state != nullptr; }
    bool IsRunning() const { return state && state->status == Status::Pending; }
    bool IsDone() const { return state && !IsRunning(); }
    bool Succeeded() const { return state && state->status == Status::Succeeded; }
    bool Failed() const { return state && state->status == Status::Failed; }

    /// The value of a finished task, or its error thrown.
    T Result() const
    {
        if (Failed()) {
            state->isErrorHandled = true;
            std::rethrow_exception(state->error);
        }
        if (!Succeeded())
            throw std::logic_error("The task has no result");
        if constexpr (std::is_copy_constructible_v<T>)
            return *state->value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*state->value);
    }

    /// Ends the coroutine at the wait that it is in.
    void Cancel() const
    {
        if (state)
            state->Cancel();
    }

    /// Calls back on success, with the value or without. The returned task carries on any error of either.
    template <class OnSuccess>
    Task<> Then(OnSuccess onSuccess) const;
    /// Calls back on failure with the std::exception, which is thereby handled.
    template <class OnFailure>
    Task<> Catch(OnFailure onFailure) const;
    /// Calls back on success and on failure.
    template <class OnDone>
    Task<> Finally(OnDone onDone) const;

    /// Calls back with this task however it ends, even by being cancelled. The callback must not throw.
    template <class OnEnded>
    void WhenEnded(OnEnded onEnded) const
    {
        state->WhenDone([weak = std::weak_ptr(state), onEnded = std::move(onEnded)] { onEnded(Task(weak.lock())); });
    }

    bool await_ready() const { return !IsRunning() && !(state && state->status == Status::Cancelled); }
    T await_resume() const { return Result(); }

    void await_suspend(Resumer resumer) const
    {
        state->WhenDone([resumer, awaited = state.get()]() mutable {
            awaited->status == Status::Cancelled ? resumer.Cancel() : resumer.Resume();
        });
    }

protected:
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> result) : state(std::move(result)) {}

    std::shared_ptr<Detail::TaskResult<T>> state;

private:
    template <class>
    friend class Task;
    friend promise_type;

    template <class Step>
    Task<> Continue(Step step) const;
};

namespace Detail {

template <class T>
struct CoroutineResult {
    void return_value(T value) { state->value.emplace(std::move(value)); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct CoroutineResult<void> {
    void return_void() {}

    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

template <class T>
class Coroutine : public CoroutineResult<T> {
public:
    Coroutine() = default;

    /// The compiler passes *this of a member coroutine first.
    template <class Self, class... Args>
    explicit Coroutine(Self& self, Args&...)
    {
        if constexpr (std::is_convertible_v<Self*, const Owner*>)
            owner = &self;
        if constexpr (requires { self.weak_from_this(); })
            keptAlive = self.weak_from_this().lock();
    }

    Task<T> get_return_object()
    {
        this->state->Begin(std::coroutine_handle<Coroutine>::from_promise(*this), owner);
        return Task<T>(this->state);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->error = std::current_exception(); }

    auto final_suspend() noexcept
    {
        struct Finisher : std::suspend_always {
            void await_suspend(std::coroutine_handle<Coroutine> coroutine) noexcept
            {
                TaskState& state = *coroutine.promise().state;
                state.Finish(state.error ? TaskState::Status::Failed : TaskState::Status::Succeeded);
            }
        };
        return Finisher();
    }

private:
    const Owner* owner = nullptr;
    std::shared_ptr<const void> keptAlive;
};

} // namespace Detail

template <class T>
template <class Step>
Task<> Task<T>::Continue(Step step) const
{
    auto next = std::make_shared<Detail::TaskResult<void>>();
    next->isPromise = true;
    state->WhenDone([weak = std::weak_ptr(state), next, step = std::move(step)]() mutable {
        const Task finished(weak.lock());
        if (finished.state->status == Status::Cancelled)
            return next->Finish(Status::Cancelled);
        try {
            step(finished);
        } catch (...) {
            next->error = std::current_exception();
        }
        next->Finish(next->error ? Status::Failed : Status::Succeeded);
    });
    return Task<>(next);
}

template <class T>
template <class OnSuccess>
Task<> Task<T>::Then(OnSuccess onSuccess) const
{
    return Continue([onSuccess = std::move(onSuccess)](const Task& finished) mutable {
        if constexpr (std::is_invocable_v<OnSuccess&>) {
            finished.Result();
            onSuccess();
        } else {
            onSuccess(finished.Result());
        }
    });
}

template <class T>
template <class OnFailure>
Task<> Task<T>::Catch(OnFailure onFailure) const
{
    return Continue([onFailure = std::move(onFailure)](const Task& finished) mutable {
        try {
            if (finished.Failed())
                finished.Result();
        } catch (const std::exception& error) {
            onFailure(error);
        }
    });
}

template <class T>
template <class OnDone>
Task<> Task<T>::Finally(OnDone onDone) const
{
    return Continue([onDone = std::move(onDone)](const Task& finished) mutable {
        onDone();
        if (finished.Failed())
            finished.Result();
    });
}

} // namespace Engine
