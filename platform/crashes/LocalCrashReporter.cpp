#include "platform/crashes/LocalCrashReporter.h"

#include "engine/device/Device.h"

#include <fstream>

namespace Platform {

void LocalCrashReporter::LogException(const std::string& message, const std::string& stack)
{
    Report(false, message, stack);
}

void LocalCrashReporter::ForceCrash()
{
    Report(true, "Forced crash", {});
    std::abort();
}

void LocalCrashReporter::Report(bool isFatal, const std::string& message, const std::string& stack) const
{
    std::ofstream(Device::DataFolder() / "crashes.jsonl", std::ios::app)
        << ToText({{"fatal", isFatal}, {"message", message}, {"stack", stack}, {"keys", customKeys}}) << '\n';
}

} // namespace Platform
