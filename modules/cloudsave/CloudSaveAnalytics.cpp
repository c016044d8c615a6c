/*
 * Builds the analytics events for cloud saves, each filled completely in its constructor and then
 * ready to submit. The number given to the base class equals the number of parameters the
 * constructor adds, so the two must change together.
 */
#include "modules/cloudsave/CloudSaveAnalytics.h"

#include "framework/utilities/Errors.h"

#include <array>

namespace VNCore {

// Shared by the upload and restore events, so that both use the same two words.
static std::string TriggerText(bool autoTrigger)
{
    return autoTrigger ? "auto" : "manual";
}

VNCloudSaveEnableStatus::VNCloudSaveEnableStatus(bool status) : VNAnalyticsEvent(1)
{
    AddParameter("status", status ? "true" : "false");
}

VNCloudSaveUploadSuccessAnalytics::VNCloudSaveUploadSuccessAnalytics(const std::string& cloudSaveId, bool autoTrigger)
    : VNAnalyticsEvent(2)
{
    AddParameter("cloud_save_id", cloudSaveId);
    AddParameter("trigger", TriggerText(autoTrigger));
}

VNCloudSaveUploadFailedAnalytics::VNCloudSaveUploadFailedAnalytics(const std::string& error, bool autoTrigger)
    : VNAnalyticsEvent(2)
{
    AddParameter("error", error);
    AddParameter("trigger", TriggerText(autoTrigger));
}

VNCloudSaveRestoreSuccessAnalytics::VNCloudSaveRestoreSuccessAnalytics(const std::string& cloudSaveId, bool autoTrigger,
                                                                       CloudSaveConflictResult decision)
    : VNAnalyticsEvent(4)
{
    // The id is empty when the decision was to cancel, since no save was chosen then.
    AddParameter("cloud_save_id", cloudSaveId);
    AddParameter("trigger", TriggerText(autoTrigger));
    AddParameter("save_chosen", SaveChosenToString(decision.Solution));
    AddParameter("solution_source", decision.SolutionByUser ? "user" : "game");
}

// Uses the enum's numeric value as an index, so the texts must stay in the enum's order. A value
// past the end throws, and so does a negative one, which the cast turns into a huge number.
std::string VNCloudSaveRestoreSuccessAnalytics::SaveChosenToString(CloudSaveConflictSolution solution)
{
    constexpr std::array Texts{"canceled", "local", "cloud", "equals"};
    if (std::size_t(solution) >= Texts.size())
        throw ArgumentOutOfRangeException("solution");
    return Texts[std::size_t(solution)];
}

VNCloudSaveRestoreFailedAnalytics::VNCloudSaveRestoreFailedAnalytics(const std::string& error, bool autoTrigger)
    : VNAnalyticsEvent(2)
{
    AddParameter("error", error);
    AddParameter("trigger", TriggerText(autoTrigger));
}

} // namespace VNCore
