/*
 * Lets the code that loads content report on downloads without knowing the analytics hub. The
 * manager and its requests hold the abstract interface, and the final class implements it over a
 * hub that it shares. A metadata answer from the server leads to one report, while a download that
 * fails leads to two: the error with its reason, and the download with its time.
 */
#pragma once

#include "modules/ModuleNamespaces.h"
#include "modules/analytics/IAnalytics.h"

#include <memory>

namespace VNCore::DLC {

/// Where the downloads of content and of its metadata are reported. Times are seconds.
class IDLCAnalytics {
public:
    virtual ~IDLCAnalytics() = default;

    virtual void LogMetadataDownload(const std::string& dlcName, const std::string& dlcRequestId, double downloadTime,
                                     const std::string& errorCode, const std::string& httpStatus) = 0;
    virtual void LogContentError(const std::string& dlcName, const std::string& dlcRequestId,
                                 const std::string& reason) = 0;
    // dlcSize is the size the metadata announced, not a count of received bytes. lastProgress is a
    // fraction, so 1 means a finished download.
    virtual void LogContentDownload(const std::string& dlcName, std::int64_t dlcSize, double downloadTime,
                                    const std::string& httpStatus, float lastProgress) = 0;
};

/// Reports downloads to the analytics hub.
class DLCAnalytics final : public IDLCAnalytics {
public:
    explicit DLCAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogMetadataDownload(const std::string& dlcName, const std::string& dlcRequestId, double downloadTime,
                             const std::string& errorCode, const std::string& httpStatus) override;
    void LogContentError(const std::string& dlcName, const std::string& dlcRequestId,
                         const std::string& reason) override;
    void LogContentDownload(const std::string& dlcName, std::int64_t dlcSize, double downloadTime,
                            const std::string& httpStatus, float lastProgress) override;

private:
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore::DLC
