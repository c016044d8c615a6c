#pragma once

#include "engine/core/Json.h"
#include "platform/crashes/CrashReporter.h"

namespace Platform {

/// Appends each report as a line of JSON to "crashes.jsonl" in the data folder, and each count of a fault's repeats as
/// a line that holds just "fault" and "count".
class LocalCrashReporter : public CrashReporter {
public:
    void SetCustomKey(const std::string& key, const std::string& value) override { customKeys[key] = value; }
    void LogException(const std::string& message, const std::string& stack, const std::string& fault) override;
    void LogRepeats(const std::string& fault, std::int64_t count) override;
    void ForceCrash() override;

private:
    void Report(bool isFatal, const std::string& message, const std::string& stack, const std::string& fault) const;

    Json customKeys = Json::object();
};

} // namespace Platform
