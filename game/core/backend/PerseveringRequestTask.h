#pragma once

#include "game/core/backend/RequestErrors.h"

#include <functional>

namespace Zarvex {

/// A request has failed and is about to be repeated; sent once in a run.
struct TryingToReconnectSignal : Signal {};

/// A run has ended, also one whose first attempt succeeded.
struct ReconnectionFinishedSignal : Signal {
    /// False when it gave up.
    bool status = false;
};

/// Repeats a backend call with growing pauses while it fails with a RequestFailureException that is no client error.
namespace PerseveringRequestTask {

constexpr int UsualAttempts = 5;

/// `callback` starts one attempt. Fails with the last attempt's error, and at once with one of any other type, which
/// ends the run without a signal unless a retry had been announced.
Task<> Run(std::function<Task<>()> callback, int attempts = UsualAttempts);

/// The same for a call with a result: `co_await Fetch([client] { return client->GetProfileInfo(); })`.
template <class Callback>
auto Fetch(Callback callback, int attempts = UsualAttempts) -> decltype(callback())
{
    decltype(callback()) attempt;
    co_await Run([&] { return (attempt = callback()).Then([] {}); }, attempts);
    co_return attempt.Result();
}

} // namespace PerseveringRequestTask
} // namespace Zarvex
