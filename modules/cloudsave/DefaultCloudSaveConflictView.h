#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "modules/cloudsave/CloudSaveConflictManualSolver.h"

namespace VNCore {

/// Shows when each of the two saves was made.
class DefaultCloudSaveResolveConflictPopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* localInformation MEMBER LocalInformation REQUIRED)
    Q_PROPERTY(Engine::Label* remoteInformation MEMBER RemoteInformation REQUIRED)

public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void ShowInformation(const SaveFileHeader& local, const SaveFileHeader& remote);
    /// The text that describes a save: its local date and time, in the device's culture.
    virtual std::string SetInformation(const SaveFileHeader& saveHeader) const;

private:
    QPointer<Label> LocalInformation;
    QPointer<Label> RemoteInformation;
};

/// Asks whether the player really wants the save that they picked.
class DefaultCloudSaveConfirmConflictPopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The key of a text whose {0} receives the save's name.
    Q_PROPERTY(QString confirmDescription MEMBER ConfirmDescription REQUIRED)
    Q_PROPERTY(Engine::Button* confirmButton MEMBER ConfirmButton REQUIRED)
    Q_PROPERTY(Engine::Label* confirmDescriptionText MEMBER ConfirmDescriptionText REQUIRED)

public:
    /// The button runs both actions, in this order.
    void Show(std::function<void()> restoreAction, std::function<void()> closeAction, const std::string& saveName);
    void Hide() { Object().SetActive(false); }

private:
    QString ConfirmDescription;
    QPointer<Button> ConfirmButton;
    QPointer<Label> ConfirmDescriptionText;
};

/// The whole conflict screen: a choice, then its confirmation.
class DefaultCloudSaveConflictView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VNCore::CloudSaveConflictManualSolver* solver MEMBER Solver REQUIRED)
    Q_PROPERTY(VNCore::DefaultCloudSaveResolveConflictPopup* conflictPopup MEMBER ConflictPopup REQUIRED)
    Q_PROPERTY(VNCore::DefaultCloudSaveConfirmConflictPopup* confirmPopup MEMBER ConfirmPopup REQUIRED)

public:
    /// Asks on the packaged screen, above every scene. A game's ResolveSaveConflict may simply return this.
    static Task<CloudSaveConflictResult> Ask(const SaveFileHeader& local, const SaveFileHeader& remote);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void SelectLocal();
    Q_INVOKABLE void SelectRemote();
    Q_INVOKABLE void Back();
    Q_INVOKABLE void Close();

private:
    void Awake() override;
    void SelectSave(void (CloudSaveConflictManualSolver::*call)(), const std::string& save);

    QPointer<CloudSaveConflictManualSolver> Solver;
    QPointer<DefaultCloudSaveResolveConflictPopup> ConflictPopup;
    QPointer<DefaultCloudSaveConfirmConflictPopup> ConfirmPopup;
    bool isClosed = false;
};

} // namespace VNCore
