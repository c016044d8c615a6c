#pragma once

#include "framework/saves/ISaveArchive.h"
#include "modules/analytics/VNAnalytics.h"

namespace VNCore {

/// The services were enabled or disabled.
class VNCloudSaveEnableStatus final : public VNAnalyticsEvent {
public:
    explicit VNCloudSaveEnableStatus(bool status);
    std::string EventName() const override { return "vn_cloud_save_enable_status"; }
};

/// A save was uploaded.
class VNCloudSaveUploadSuccessAnalytics final : public VNAnalyticsEvent {
public:
    VNCloudSaveUploadSuccessAnalytics(const std::string& cloudSaveId, bool autoTrigger);
    std::string EventName() const override { return "vn_cloud_save"; }
};

/// An upload failed.
class VNCloudSaveUploadFailedAnalytics final : public VNAnalyticsEvent {
public:
    VNCloudSaveUploadFailedAnalytics(const std::string& error, bool autoTrigger);
    std::string EventName() const override { return "vn_cloud_save_failed"; }
};

/// A sync came to a decision, even if that was to cancel.
class VNCloudSaveRestoreSuccessAnalytics final : public VNAnalyticsEvent {
public:
    VNCloudSaveRestoreSuccessAnalytics(const std::string& cloudSaveId, bool autoTrigger,
                                       CloudSaveConflictResult decision);
    std::string EventName() const override { return "vn_cloud_restore"; }

    static std::string SaveChosenToString(CloudSaveConflictSolution solution);
};

/// A sync failed.
class VNCloudSaveRestoreFailedAnalytics final : public VNAnalyticsEvent {
public:
    VNCloudSaveRestoreFailedAnalytics(const std::string& error, bool autoTrigger);
    std::string EventName() const override { return "vn_cloud_restore_failed"; }
};

} // namespace VNCore
