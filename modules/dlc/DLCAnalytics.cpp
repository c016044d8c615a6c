/*
 * Reports the steps of a DLC download to the analytics hub, one event per call, and keeps no state
 * besides the hub.
 */
#include "modules/dlc/DLCAnalytics.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::DLC {

// Throws on a null hub, so the methods below use it without checking.
DLCAnalytics::DLCAnalytics(std::shared_ptr<IAnalytics> hub)
    : analytics(Extensions::ThrowIfNull(std::move(hub), "analytics"))
{
}

// The error code and status are sent whatever they hold, so the event has the same five keys for
// success and failure.
void DLCAnalytics::LogMetadataDownload(const std::string& dlcName, const std::string& dlcRequestId, double downloadTime,
                                       const std::string& errorCode, const std::string& httpStatus)
{
    analytics->SendEvent("vn_dlc_metadata_download", {{"dlc_name", dlcName},
                                                      {"dlc_request_id", dlcRequestId},
                                                      {"download_time", downloadTime},
                                                      {"error_code", errorCode},
                                                      {"http_status", httpStatus}});
}

// Carries the same dlc_request_id key as the metadata event, by which the two can be matched.
void DLCAnalytics::LogContentError(const std::string& dlcName, const std::string& dlcRequestId,
                                   const std::string& reason)
{
    analytics->SendEvent("vn_dlc_content_error",
                         {{"dlc_name", dlcName}, {"dlc_request_id", dlcRequestId}, {"reason", reason}});
}

// Has no request id, so dlc_name is the key it shares with the other two events. The size is
// 64-bit, which leaves room for content beyond 2 GiB.
void DLCAnalytics::LogContentDownload(const std::string& dlcName, std::int64_t dlcSize, double downloadTime,
                                      const std::string& httpStatus, float lastProgress)
{
    analytics->SendEvent("vn_dlc_content_download", {{"dlc_name", dlcName},
                                                     {"dlc_size", dlcSize},
                                                     {"download_time", downloadTime},
                                                     {"http_status", httpStatus},
                                                     {"last_progress", lastProgress}});
}

} // namespace VNCore::DLC
