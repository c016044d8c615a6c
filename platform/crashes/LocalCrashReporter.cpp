/*
 * Turns exceptions and forced crashes into JSON lines through one shared path, which adds the
 * custom keys as they stand at that moment; counts of repeats bypass it and carry no keys.
 */
#include "platform/crashes/LocalCrashReporter.h"

#include "engine/device/Device.h"
#include "platform/StandInSupport.h"

namespace Platform {

void LocalCrashReporter::LogException(const std::string& message, const std::string& stack, const std::string& fault)
{
    Report(false, message, stack, fault);
}

void LocalCrashReporter::LogRepeats(const std::string& fault, std::int64_t count)
{
    StandIn::Append(Device::DataFolder() / "crashes.jsonl", {{"fault", fault}, {"count", count}});
}

void LocalCrashReporter::ForceCrash()
{
    Report(true, "Forced crash", {}, {});
    // Nothing after the abort runs, so the report goes first.
    std::abort();
}

void LocalCrashReporter::Report(bool isFatal, const std::string& message, const std::string& stack,
                                const std::string& fault) const
{
    Json line = {{"fatal", isFatal}, {"message", message}, {"stack", stack}};
    if (!fault.empty())
        line["fault"] = fault;
    line["keys"] = customKeys;
    StandIn::Append(Device::DataFolder() / "crashes.jsonl", line);
}

} // namespace Platform
