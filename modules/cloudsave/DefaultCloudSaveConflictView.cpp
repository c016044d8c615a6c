/*
 * Shows the player two conflicting saves, asks which one to keep and passes the answer to the
 * solver. Ask finds or creates the screen and hands the request to its solver, whose events,
 * connected in Awake, fill in both dates and open the choice. Picking a side only swaps the choice
 * popup for the confirmation popup; the solver hears of it when the confirm button is pressed.
 * Back returns to the choice without answering.
 */
#include "modules/cloudsave/DefaultCloudSaveConflictView.h"

#include "engine/device/Resources.h"
#include "modules/localization/Localization.h"
#include "modules/localization/LocalizationCultureInfo.h"

#include <QDateTime>
#include <QRegularExpression>

namespace VNCore {

/// The culture's short date with the whole year, and its time with the seconds but without the zone.
static QString DateAndTimeFormat(const QLocale& culture)
{
    // Any run of y becomes four, so a short date such as M/d/yy turns into M/d/yyyy and shows
    // 3/3/2026.
    const QString date = culture.dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
    // The long time format carries the seconds but also a zone mark, bare or in brackets. Trimming
    // drops the space that the removed mark leaves behind.
    return date + ' ' + culture.timeFormat(QLocale::LongFormat).remove(QRegularExpression(R"(\(?t+\)?)")).trimmed();
}

void DefaultCloudSaveResolveConflictPopup::ShowInformation(const SaveFileHeader& local, const SaveFileHeader& remote)
{
    LocalInformation->SetText(SetInformation(local));
    RemoteInformation->SetText(SetInformation(remote));
}

std::string DefaultCloudSaveResolveConflictPopup::SetInformation(const SaveFileHeader& saveHeader) const
{
    const auto* language = LocalizationCultureInfo::Current();
    const QLocale culture = language ? language->CultureInfo() : QLocale();
    const auto shown = std::chrono::floor<std::chrono::seconds>(CalendarTime::Local(saveHeader.UtcTimestamp).shown);
    // The seconds already stand for local wall time. Labelling them UTC keeps Qt from shifting
    // them by the zone a second time.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(shown.time_since_epoch().count(), Qt::UTC);
    return culture.toString(time, DateAndTimeFormat(culture)).toStdString();
}

void DefaultCloudSaveConfirmConflictPopup::Show(std::function<void()> restoreAction, std::function<void()> closeAction,
                                                const std::string& saveName)
{
    Object().SetActive(true);
    ConfirmDescriptionText->SetMarkup(Localization::Get(ConfirmDescription.toStdString()), {saveName});
    // Without this, the actions of an earlier pick would stay on the button, and going back to
    // pick the other save would run both.
    ConfirmButton->OnClick.Clear();
    ConfirmButton->OnClick.Add(this, std::move(restoreAction));
    ConfirmButton->OnClick.Add(this, std::move(closeAction));
}

Task<CloudSaveConflictResult> DefaultCloudSaveConflictView::Ask(const SaveFileHeader& local,
                                                                const SaveFileHeader& remote)
{
    auto* view = Find<DefaultCloudSaveConflictView>();
    // A closed view that can still be found must not be reused, hence the flag beside the null
    // check. An open one is reused, so a new request reaches the same solver.
    if (!view || view->isClosed) {
        view = Instantiate<DefaultCloudSaveConflictView>(Resources::LoadTemplate("CloudSave/ConflictScreen"));
        view->Object().KeepAcrossLoads();
    }
    return view->Solver->RequestSolution(local, remote);
}

void DefaultCloudSaveConflictView::Awake()
{
    Solver->ShowPopupRequested.Add(this, &DefaultCloudSaveConflictView::Show);
    Solver->ShowSaveInformationRequested.Add(ConflictPopup.data(),
                                             &DefaultCloudSaveResolveConflictPopup::ShowInformation);
}

void DefaultCloudSaveConflictView::Show()
{
    Object().SetActive(true);
    // Starts at the choice even when the previous request was left at the confirmation.
    Back();
}

void DefaultCloudSaveConflictView::SelectLocal()
{
    SelectSave(&CloudSaveConflictManualSolver::SelectLocal, Localization::Get("CloudSave.Current"));
}

void DefaultCloudSaveConflictView::SelectRemote()
{
    SelectSave(&CloudSaveConflictManualSolver::SelectRemote, Localization::Get("CloudSave.Online"));
}

void DefaultCloudSaveConflictView::SelectSave(void (CloudSaveConflictManualSolver::*call)(), const std::string& save)
{
    ConflictPopup->Hide();
    // The choice goes first and the closing second, so the solver has its answer before the screen
    // is destroyed.
    ConfirmPopup->Show(Solver->Guard(std::bind_front(call, Solver.data())), Guard([this] { Close(); }), save);
}

void DefaultCloudSaveConflictView::Back()
{
    ConfirmPopup->Hide();
    ConflictPopup->Show();
}

void DefaultCloudSaveConflictView::Close()
{
    isClosed = true;
    Object().Destroy();
}

} // namespace VNCore
