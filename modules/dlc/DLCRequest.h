#pragma once

#include "engine/bundles/Bundle.h"
#include "modules/dlc/DLCMetadata.h"

namespace VNCore::DLC {

class DLCManager;
class IDLCAnalytics;

/// Receives the bundle, or null when there is none.
using BundleCallback = std::function<void(const std::shared_ptr<Bundle>&)>;

/// One request for content: first its metadata, then its bundle. Nothing cancels it.
class DLCRequest : public std::enable_shared_from_this<DLCRequest> {
public:
    static constexpr double MINIMUM_DOWNLOAD_RATE_IN_KBPS = 25;
    static constexpr float MAXIMUM_TIME_WITHOUT_PROGRESS_IN_SECONDS = 10;

    /// The request starts with the next frame, and keeps itself alive until it has called back.
    static std::shared_ptr<DLCRequest> Create(std::string name, std::string variant, BundleCallback callback,
                                              std::shared_ptr<DLCManager> dlc, std::shared_ptr<IDLCAnalytics> analytics,
                                              std::function<void(const DLCMetadata&)> fetchedMetadataCallback = {});

    const std::string& DlcName() const { return dlcName; }
    const std::string& DlcVariant() const { return dlcVariant; }

    std::optional<DLCMetadata> DlcMetadata;
    /// From 0 to 1.
    float Progress = 0;
    float DownloadedInKb = 0;
    Event<const DLCMetadata&> FetchedMetadataCallback;

private:
    DLCRequest() = default;

    void Start();
    void OnFetchedMetadata(const std::optional<DLCMetadata>& metadata);
    Task<> FetchLocal(DLCMetadata metadata);
    Task<> FetchRemote(DLCMetadata metadata);
    void Remember(const DLCMetadata& metadata) const;
    void Deliver(const std::shared_ptr<Bundle>& bundle);

    std::string dlcName;
    std::string dlcVariant;
    std::string requestId;
    BundleCallback callback;
    float lastEvaluatedProgress = -1;
    std::shared_ptr<DLCManager> dlcManager;
    std::shared_ptr<IDLCAnalytics> dlcAnalytics;
};

} // namespace VNCore::DLC
