#pragma once

#include "framework/saves/ISaveArchive.h"

namespace VNCore {

/// Lets the player choose between two saves: a request is a task, which the buttons of a screen answer.
class CloudSaveConflictManualSolver : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Fails the previous request if that is still open. Destroying the screen answers Cancel.
    Task<CloudSaveConflictResult> RequestSolution(const SaveFileHeader& local, const SaveFileHeader& remote);

    Q_INVOKABLE void SelectLocal() { Answer(CloudSaveConflictSolution::Local); }
    Q_INVOKABLE void SelectRemote() { Answer(CloudSaveConflictSolution::Remote); }
    Q_INVOKABLE void Cancel() { Answer(CloudSaveConflictSolution::Cancel); }

    /// Raised with the local and the remote header, before ShowPopupRequested.
    Event<const SaveFileHeader&, const SaveFileHeader&> ShowSaveInformationRequested;
    Event<> ShowPopupRequested;

private:
    void OnApplicationQuit() override { promise.reset(); }
    void OnDestroy() override;
    void Answer(CloudSaveConflictSolution solution);

    std::optional<Promise<CloudSaveConflictResult>> promise;
};

} // namespace VNCore
