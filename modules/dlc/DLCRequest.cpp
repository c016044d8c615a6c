/*
 * Carries one request from a name to a bundle. Create queues Start, the manager answers with
 * metadata, and OnFetchedMetadata either refuses it or starts the local load or the download. Both
 * of these poll the engine's call and update the public progress fields until it is done. Each
 * path ends in Deliver, which hands over a bundle or null.
 */
#include "modules/dlc/DLCRequest.h"

#include "engine/bundles/Bundles.h"
#include "framework/threading/MainThread.h"
#include "framework/timers/VNTimer.h"
#include "framework/utilities/Extensions.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/dlc/DLCManager.h"

namespace VNCore::DLC {

constexpr float BytesPerKilobyte = 1024;

std::shared_ptr<DLCRequest> DLCRequest::Create(std::string name, std::string variant, BundleCallback callback,
                                               std::shared_ptr<DLCManager> dlc,
                                               std::shared_ptr<IDLCAnalytics> analytics,
                                               std::function<void(const DLCMetadata&)> fetchedMetadataCallback)
{
    const std::shared_ptr<DLCRequest> request(new DLCRequest);
    request->dlcName = std::move(name);
    request->dlcVariant = std::move(variant);
    request->callback = std::move(callback);
    request->dlcManager = Extensions::ThrowIfNull(std::move(dlc), "dlc");
    request->dlcAnalytics = Extensions::ThrowIfNull(std::move(analytics), "dlcAnalytics");
    if (fetchedMetadataCallback)
        request->FetchedMetadataCallback.Add(std::move(fetchedMetadataCallback));

    // Queued rather than called, so that the caller holds the request and can add listeners before
    // anything happens.
    KestrelMainThreadDispatcher::Enqueue([request] { request->Start(); });
    return request;
}

void DLCRequest::Start()
{
    requestId = VNAnalytics::GenerateUniqueString();
    dlcManager->Fetch(dlcName, dlcVariant, [self = shared_from_this()](const std::optional<DLCMetadata>& metadata) {
        self->OnFetchedMetadata(metadata);
    });
}

void DLCRequest::OnFetchedMetadata(const std::optional<DLCMetadata>& metadata)
{
    // Later steps rely on this test: FetchRemote dereferences the checksum without looking again.
    // A refused request does not raise FetchedMetadataCallback.
    if (!metadata || !metadata->Crc() || !Bundles::IsVersion(metadata->ContentId)) {
        Extensions::LogError(this, "Can't find metadata for dlc: {0}{1}", dlcName, dlcVariant);
        return Deliver(nullptr);
    }

    DlcMetadata = metadata;
    if (dlcManager->IsDLCOnDisk(dlcName, dlcVariant))
        FetchLocal(*metadata);
    else
        FetchRemote(*metadata);
    FetchedMetadataCallback.Raise(*metadata);
}

// The metadata is a copy, since the coroutine outlives the caller's reference.
Task<> DLCRequest::FetchLocal(DLCMetadata metadata)
{
    const BundleCall load = Bundles::LoadFromFile(dlcManager->LocalPath() / metadata.Url, metadata.Crc());
    co_await Until([&] {
        Progress = load.Progress();
        DownloadedInKb = Progress * float(metadata.RawSize);
        return load.IsDone();
    });

    const BundleResult result = load.Result();
    if (!result.bundle)
        Extensions::LogError(this, "Failed loading dlc {0}: {1}", metadata.DlcName, result.error);
    Deliver(result.bundle);
}

Task<> DLCRequest::FetchRemote(DLCMetadata metadata)
{
    // The time limit follows from the slowest accepted rate: 5000 kilobytes at 25 per second allow
    // 200 seconds. An answer larger than the announced size is refused.
    const HttpRequest request{.url = metadata.Url,
                              .headers = {{"Content-Type", "application/octet-stream"}},
                              .timeout = std::round(double(metadata.RawSize) / MINIMUM_DOWNLOAD_RATE_IN_KBPS),
                              .largestAnswer = metadata.DlcSize};
    const BundleCall download = Bundles::Download(request, metadata.ContentId, *metadata.Crc());
    const double start = Time::Unscaled();

    // Each check compares the progress with that of the check before. The stored value starts at
    // -1, so the first check cannot match; a download stuck at 0 is aborted by the second, after
    // about 20 seconds.
    const auto abortWhenStalled = [self = shared_from_this(), download] {
        if (std::exchange(self->lastEvaluatedProgress, self->Progress) == self->Progress)
            download.Abort();
    };
    const auto stallCheck =
        VNTimer::RunWithDelay(MAXIMUM_TIME_WITHOUT_PROGRESS_IN_SECONDS, abortWhenStalled, VNStopWatch::Endless);
    co_await Until([&] {
        Progress = download.Progress();
        DownloadedInKb = float(download.DownloadedBytes()) / BytesPerKilobyte;
        return download.IsDone();
    });
    // The timer repeats endlessly and its function holds the request, so it has to be stopped here
    // for the request to be released.
    stallCheck->Kill();

    const BundleResult result = download.Result();
    if (result.bundle) {
        // The stored value dates from the last check, so a finished download sets it to the final
        // progress for the report. After a failure the report shows the progress at the last
        // check, or -1 if there was none.
        lastEvaluatedProgress = Progress;
        // The content is here, whether or not it can be found again.
        RunLogged([&] { Remember(metadata); });
    } else {
        dlcAnalytics->LogContentError(dlcName, requestId, result.error);
        Extensions::LogError(this, "Failed downloading dlc: " + metadata.DlcName);
    }
    dlcAnalytics->LogContentDownload(dlcName, metadata.DlcSize, Time::Unscaled() - start, std::to_string(result.status),
                                     lastEvaluatedProgress);
    Deliver(result.bundle);
}

void DLCRequest::Remember(const DLCMetadata& metadata) const
{
    const auto cached = dlcManager->FetchFromCache(dlcName, dlcVariant);
    // The old version is deleted before the new record is written, because DeleteFromCache learns
    // the old bundle's key from the stored record. With an unchanged version this is skipped, as
    // it would evict the bundle just fetched.
    if (cached && cached->ContentId != metadata.ContentId)
        dlcManager->DeleteFromCache(dlcName, dlcVariant, nullptr);
    metadata.PersistInDataPath();
}

void DLCRequest::Deliver(const std::shared_ptr<Bundle>& bundle)
{
    // The callback is emptied before it is called, so a second delivery does nothing and whatever
    // it captured is released afterwards.
    if (const BundleCallback deliver = std::exchange(callback, nullptr))
        deliver(bundle);
}

} // namespace VNCore::DLC
