/*
 * Repeats a failing request with a delay between the attempts and tells listeners about it by
 * signals. Only a RequestFailureException is worth another attempt; refusals, client errors and
 * other exceptions end the run at once and reach the caller.
 */
#include "game/core/backend/PerseveringRequestTask.h"

#include "game/core/backend/RetryDelay.h"

namespace Zarvex {

Task<> PerseveringRequestTask::Run(std::function<Task<>()> callback, int attempts)
{
    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    RetryDelay retryDelay(500);

    for (int attempt = 1; attempt <= attempts; ++attempt) {
        try {
            co_await callback();
            // Also sent when the first attempt succeeds, so listeners can get it without a
            // TryingToReconnectSignal before it.
            dispatcher->Dispatch(ReconnectionFinishedSignal{.status = true});
            co_return;
        } catch (const RequestFailureException& failure) {
            if (attempt == attempts || failure.WasRefused ||
                HttpStatusCodeUtils::IsStatusCodeClientRequestError(failure.StatusCode)) {
                Log::Error("Error on request: giving up. {}", failure.ToString());
                dispatcher->Dispatch(ReconnectionFinishedSignal{.status = false});
                throw;
            }
            // Announced once, however many retries follow.
            if (attempt == 1)
                dispatcher->Dispatch(TryingToReconnectSignal());
            Log::Error("Error on request: retrying. {}", failure.ToString());
        } catch (...) {
            // A retry that was announced is also ended, or its pop-up would wait for nothing.
            if (attempt > 1)
                dispatcher->Dispatch(ReconnectionFinishedSignal{.status = false});
            throw;
        }
        // The wait stands outside the handler because C++ does not allow co_await inside a catch
        // block.
        co_await retryDelay.Next();
    }
}

} // namespace Zarvex
