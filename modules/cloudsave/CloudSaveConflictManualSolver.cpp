/*
 * Turns a choice made on a screen into the result of a task. RequestSolution stores an open
 * promise and raises the events that show the choice; a button then resolves it through Answer.
 */
#include "modules/cloudsave/CloudSaveConflictManualSolver.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

Task<CloudSaveConflictResult> CloudSaveConflictManualSolver::RequestSolution(const SaveFileHeader& local,
                                                                             const SaveFileHeader& remote)
{
    Extensions::Log(this, "Requesting Solution");
    const Promise<CloudSaveConflictResult> request;
    // The new promise is in place before the old one is rejected, so code that reacts to the
    // rejection finds the new request.
    if (const auto previous = std::exchange(promise, request))
        Extensions::Reject(*previous, "Requested another solution. Previous promise is being rejected.");

    ShowSaveInformationRequested.Raise(local, remote);
    ShowPopupRequested.Raise();
    return request;
}

void CloudSaveConflictManualSolver::OnDestroy()
{
    // Keeps the waiting caller from hanging, and marks the result as not the user's. After a quit
    // the promise is already gone.
    if (const auto request = promise)
        request->Resolve(CloudSaveConflictResult{CloudSaveConflictSolution::Cancel, false});
}

void CloudSaveConflictManualSolver::Answer(CloudSaveConflictSolution solution)
{
    // A copy, since whoever hears the answer may make the next request.
    const auto request = promise;
    // A finished promise stays stored, so a second press is told apart from a press before any
    // request.
    if (!request)
        Extensions::LogError(this, "Promise was not set. Call the 'RequestSolution' method before any action.");
    else if (request->IsDone())
        Extensions::LogError(this, "Cannot resolve the conflict twice.");
    else
        request->Resolve(CloudSaveConflictResult{solution, true});
}

} // namespace VNCore
