#pragma once

#include "engine/core/Json.h"
#include "platform/crashes/CrashReporter.h"

namespace Platform {

/// Appends each report as a line of JSON to "crashes.jsonl" in the data folder.
class LocalCrashReporter : public CrashReporter {
public:
    void SetCustomKey(const std::string& key, const std::string& value) override { customKeys[key] = value; }
    void LogException(const std::string& message, const std::string& stack) override;
    void ForceCrash() override;

private:
    void Report(bool isFatal, const std::string& message, const std::string& stack) const;

    Json customKeys = Json::object();
};

} // namespace Platform
