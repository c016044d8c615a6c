#pragma once

#include "engine/core/Event.h"
#include "engine/flow/Task.h"

#include <concepts>

namespace Engine {

/// A task that is settled by hand, on the main thread. Only the first settlement counts.
template <class T = void>
class Promise : public Task<T> {
    using Status = Detail::TaskState::Status;

public:
    Promise() : Task<T>(std::make_shared<Detail::TaskResult<T>>()) { this->state->isPromise = true; }

    template <class... Value>
    void Resolve(Value&&... value) const
    {
        if (!this->IsRunning())
            return;
        this->state->value.emplace(std::forward<Value>(value)...);
        this->state->Finish(Status::Succeeded);
    }

    void Reject(std::exception_ptr error) const
    {
        if (!this->IsRunning())
            return;
        this->state->error = std::move(error);
        this->state->Finish(Status::Failed);
    }

    /// The error is copied as the type that it has here; inside a catch block pass std::current_exception().
    template <std::derived_from<std::exception> Error>
        requires(!std::same_as<Error, std::exception>)
    void Reject(Error error) const
    {
        Reject(std::make_exception_ptr(std::move(error)));
    }

    template <class... Value>
    static Promise Resolved(Value&&... value)
    {
        Promise promise;
        promise.Resolve(std::forward<Value>(value)...);
        return promise;
    }

    template <class Error>
    static Promise Rejected(Error error)
    {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }
};

/// Raised when a rejected promise goes away with its error unhandled. Without handlers the error is logged.
Event<std::exception_ptr>& UnhandledRejection();

} // namespace Engine
