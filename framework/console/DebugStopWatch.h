#pragma once

#include "framework/app/BuildConfig.h"
#include "framework/text/Dates.h"
#include "framework/utilities/Extensions.h"

namespace VNCore {

/// Logs how long something took, in builds that ask for it. It times work within a frame, so it reads the real clock.
class DebugStopWatch {
public:
    DebugStopWatch(std::string what, SourceTypes sourceType) : description(std::move(what)), typeLog(sourceType) {}

    void FinishTimer() const
    {
        if (!BuildConfig::Get().debugStopwatch)
            return;
        const auto elapsed = std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now() - start);
        Extensions::Log(this, "timer {0} total time: {1}", typeLog, description, FormatDuration(elapsed));
    }

private:
    std::string description;
    SourceTypes typeLog;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace VNCore
