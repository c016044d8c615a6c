/*
 * Uploads the game's save to cloud storage, downloads it again and settles which of the two copies
 * counts. Sync downloads the remote save, compares it with a fresh local one, and lets the save
 * manager decide; the decision leads to an upload, a restore or a cancel. Auto save is a timer
 * that calls Upload. It is started only while a user id is set and is halted during each upload.
 * Failures are logged and sent as analytics before they reach the caller.
 */
#include "modules/cloudsave/CloudSaveServices.h"

#include "framework/timers/VNTimer.h"
#include "framework/utilities/Extensions.h"
#include "modules/cloudsave/CloudSaveAnalytics.h"

namespace VNCore {

namespace {

using enum CloudSaveConflictSolution;

constexpr auto GAME_METADATA_NAME = "game-metadata";
constexpr auto HEADER_METADATA_NAME = "header";
constexpr auto CANCEL_CONFLICT_RESOLUTION_MESSAGE = "User chose to cancel the conflict resolution";
// In bytes: 104,857,600, passed to the storage as the limit for one download.
constexpr std::int64_t LargestDownload = 100 * 1024 * 1024;

VNException Failure(const std::string& message)
{
    return {message, VNStatusCode::ERROR_OPERATION};
}

std::string NoUserMessage(std::string_view transfer)
{
    return fmt::format("Cannot {} save files without setting user id. Call SetUserId with a valid user id.", transfer);
}

// Tells "nothing saved yet" from a real failure; an exception of another type counts as a failure.
bool IsMissingFile(const std::exception& error)
{
    const auto* known = dynamic_cast<const VNException*>(&error);
    return known && known->ErrorCode() == VNStatusCode::FILE_NOT_FOUND;
}

} // namespace

// Each dependency is checked for null here, so the methods use them without checks.
CloudSaveServices::CloudSaveServices(std::shared_ptr<IGameSaveManager> game, std::shared_ptr<ICloudStorage> storage,
                                     std::shared_ptr<ISaveArchive> archive, std::shared_ptr<ISaveFileEncoder> encoder,
                                     std::shared_ptr<IVNObjectSerializer> serializer)
    : saveManager(Extensions::ThrowIfNull(std::move(game), "saveManager")),
      cloudStorage(Extensions::ThrowIfNull(std::move(storage), "cloudStorage")),
      saveArchive(Extensions::ThrowIfNull(std::move(archive), "saveArchive")),
      fileEncoder(Extensions::ThrowIfNull(std::move(encoder), "fileEncoder")),
      objectSerializer(Extensions::ThrowIfNull(std::move(serializer), "objectSerializer"))
{
}

void CloudSaveServices::EnableServices()
{
    if (servicesAreEnabled)
        return;

    VNCloudSaveEnableStatus(true).Submit();
    servicesAreEnabled = true;
    Extensions::Log(this, "Services have been enabled");
    // Starts a timer that DisableServices had stopped but kept; without a timer or a user id this
    // does nothing.
    StartAutoSave();
}

void CloudSaveServices::DisableServices()
{
    if (!servicesAreEnabled)
        return;

    VNCloudSaveEnableStatus(false).Submit();
    StopAutoSave();
    servicesAreEnabled = false;
    Extensions::Log(this, "Services have been disabled");
}

void CloudSaveServices::RequireServices() const
{
    if (!servicesAreEnabled)
        throw VNException("The cloud save services are disabled", VNStatusCode::OPERATION_CANCELLED);
}

// The id names the user's file in the cloud, so clearing it stops the timer, and setting one
// starts a timer that was waiting for it.
void CloudSaveServices::SetUserId(const std::string& value)
{
    userId = value;
    if (userId.empty())
        StopAutoSave();
    else
        StartAutoSave();
}

void CloudSaveServices::EnableAutoSave(int autoSaveIntervalInSeconds)
{
    // Enabling twice is logged as an error, but the new interval still takes effect, as the old
    // timer is dropped first.
    if (IsAutoSaveEnabled()) {
        Extensions::LogError(this, "Auto-save was already enabled and it was requested to re-enable with {0} seconds",
                             autoSaveIntervalInSeconds);
        DisableAutoSave();
    }

    Extensions::Log(this, "Enabling auto save");
    // A countdown left from before would start with the services, and run on after being replaced.
    autoSaveTimer.reset();
    EnableServices();

    // An upload logs and reports its own failure.
    const auto upload = Guard([this] { Upload(true).Catch([](const std::exception&) {}); });
    autoSaveTimer = VNTimer::RunWithDelay(float(autoSaveIntervalInSeconds), upload);
    // Stopped at once and left to StartAutoSave, which starts it only if a user id is set.
    // Otherwise it waits for SetUserId.
    autoSaveTimer->Stop();
    Extensions::Log(this, "Auto save has been enabled");
    StartAutoSave();
}

// Drops the timer altogether, whereas StopAutoSave keeps it for a later start.
void CloudSaveServices::DisableAutoSave()
{
    Extensions::Log(this, "Disabling auto save");
    StopAutoSave();
    autoSaveTimer.reset();
    Extensions::Log(this, "Auto save has been disabled");
}

void CloudSaveServices::StartAutoSave()
{
    // The order matters: the timer may only be asked whether it is active once it is known to
    // exist.
    if (userId.empty() || !IsAutoSaveEnabled() || autoSaveTimer->IsActive())
        return;

    autoSaveTimer->Start();
    Extensions::Log(this, "Auto save started");
}

void CloudSaveServices::StopAutoSave()
{
    if (!IsAutoSaveEnabled() || !autoSaveTimer->IsActive())
        return;

    autoSaveTimer->Stop();
    Extensions::Log(this, "Auto save stopped");
}

// Sends the current save and reports the outcome. With the services disabled it fails before the
// try block, so neither an event nor the timer is touched.
Task<SaveFile> CloudSaveServices::Upload(bool autoTrigger)
{
    RequireServices();
    // Keeps the countdown from running out during the transfer; it is started again on both paths,
    // success and failure.
    StopAutoSave();
    try {
        const SaveFile save = co_await SendSave();
        VNCloudSaveUploadSuccessAnalytics(save.Header.CloudSaveID, autoTrigger).Submit();
        StartAutoSave();
        co_return save;
    } catch (const std::exception& error) {
        Extensions::LogError(this, error.what());
        VNCloudSaveUploadFailedAnalytics(error.what(), autoTrigger).Submit();
        StartAutoSave();
        // Whatever went wrong, the caller gets an ERROR_OPERATION with the original message.
        throw Failure(error.what());
    }
}

Task<SaveFile> CloudSaveServices::SendSave()
{
    // Checked here, inside the try block of Upload, so a missing user id is logged and reported
    // like other failed uploads.
    if (userId.empty())
        throw Failure(NoUserMessage("upload"));

    SaveFile save = saveArchive->CreateSave();
    std::string bytes = fileEncoder->Encode(save);
    // One file for each user, overwritten by name. Sync builds its path from the same two parts
    // and so finds what was written here.
    co_await cloudStorage->UploadFile(SaveFileCloudDirectoryPath() + userId, std::move(bytes),
                                      GetMetadata(save.Header));
    co_return save;
}

// Stores the header next to the file as JSON, along with the game's own information text.
VNCloudStorageMetadataChange CloudSaveServices::GetMetadata(const SaveFileHeader& header) const
{
    return {.CustomMetadata = CloudCustomMetadata{{GAME_METADATA_NAME, header.GameInformationText},
                                                  {HEADER_METADATA_NAME, objectSerializer->SerializeToJson(header)}}};
}

// The folder is taken by value, so the coroutine has its own copy whatever becomes of the caller's
// string.
Task<SaveFile> CloudSaveServices::DownloadFromFolder(std::string folderPath)
{
    RequireServices();
    if (userId.empty()) {
        Extensions::LogError(this, NoUserMessage("download"));
        throw Failure(NoUserMessage("download"));
    }

    const std::string path = folderPath + userId;
    Extensions::Log(this, "Will start downloading save file: " + path);
    const std::string bytes = co_await cloudStorage->DownloadFile(path, LargestDownload);
    try {
        co_return fileEncoder->Decode(bytes);
    } catch (const FormatException&) {
        throw Failure("Remote save was not in a valid format");
    }
}

Task<CloudSaveSyncInfo> CloudSaveServices::Sync(bool autoTrigger)
{
    const std::optional<SaveFile> remote = co_await DownloadForSync(autoTrigger);
    // Created after the download, so it holds the progress made while that was running.
    const SaveFile local = saveArchive->CreateSave();
    if (!remote) {
        Extensions::Log(this, "There is no previously save on the remote.");
        Extensions::Log(this, "Keeping Local Save.");
        // Keeping the local save counts as a decision by the game, hence false. Nothing is
        // uploaded here.
        VNCloudSaveRestoreSuccessAnalytics(saveArchive->GetCurrentSaveId(), autoTrigger, {Local, false}).Submit();
        co_return {Local, local};
    }
    // Comes before Resolve, so a save this version cannot read is not offered as a choice.
    if (!saveArchive->CheckCompatibility(remote->Header))
        throw Failure("Remote save is not compatible with this version");

    const CloudSaveSyncInfo outcome = co_await Resolve(local, *remote, autoTrigger);
    // Resolve has already submitted the cancelled decision. Throwing here, outside its try block,
    // keeps the cancel from being reported as a failed sync too.
    if (outcome.ConflictSolution == Cancel)
        throw VNException(CANCEL_CONFLICT_RESOLUTION_MESSAGE, VNStatusCode::OPERATION_CANCELLED);
    co_return outcome;
}

// Gives an empty result if the user has no remote file, which is no error. Other failures are
// reported and rethrown with their type intact.
Task<std::optional<SaveFile>> CloudSaveServices::DownloadForSync(bool autoTrigger)
{
    try {
        co_return co_await DownloadFromFolder(SaveFileCloudDirectoryPath());
    } catch (const std::exception& error) {
        if (IsMissingFile(error))
            co_return std::nullopt;
        ReportFailedSync(error, autoTrigger);
        throw;
    }
}

// Takes both saves by value, since they are needed again after the wait for a decision.
Task<CloudSaveSyncInfo> CloudSaveServices::Resolve(SaveFile local, SaveFile remote, bool autoTrigger)
{
    try {
        const CloudSaveConflictResult decision =
            co_await Extensions::ToPromise(saveManager->ResolveSaveConflict(local, remote));
        // Starts out with the local save, which is what a cancel returns; its chosen id stays
        // empty.
        CloudSaveSyncInfo outcome{decision.Solution, local};
        std::string chosenId;
        if (decision.Solution == Local) {
            // The upload creates a save of its own, so the outcome takes that one. If it fails,
            // both a failed upload and a failed sync are reported.
            outcome.SaveFile = co_await Upload(autoTrigger);
            chosenId = saveArchive->GetCurrentSaveId();
        } else if (decision.Solution == Remote) {
            // Restored before the success event is sent, so an exception from it ends up as a
            // failed sync instead.
            saveArchive->RestoreSave(remote);
            Extensions::Log(this, "Save restored successfully");
            outcome.SaveFile = remote;
            chosenId = remote.Header.CloudSaveID;
        }
        VNCloudSaveRestoreSuccessAnalytics(chosenId, autoTrigger, decision).Submit();
        co_return outcome;
    } catch (const std::exception& error) {
        ReportFailedSync(error, autoTrigger);
        throw;
    }
}

void CloudSaveServices::ReportFailedSync(const std::exception& error, bool autoTrigger) const
{
    Extensions::LogError(this, error.what());
    VNCloudSaveRestoreFailedAnalytics(error.what(), autoTrigger).Submit();
}

// Adds the shared serializer to the caller's four parts; a null among them makes the constructor
// throw.
std::shared_ptr<ICloudSaveServices> CloudSaveFactory::Create(std::shared_ptr<IGameSaveManager> saveManager,
                                                             std::shared_ptr<ICloudStorage> cloudStorage,
                                                             std::shared_ptr<ISaveArchive> saveArchive,
                                                             std::shared_ptr<ISaveFileEncoder> fileEncoder)
{
    return std::make_shared<CloudSaveServices>(std::move(saveManager), std::move(cloudStorage), std::move(saveArchive),
                                               std::move(fileEncoder), VNObjectSerializer::Instance());
}

} // namespace VNCore
