#include "platform/crashes/LocalCrashReporter.h"

#include "engine/device/Device.h"
#include "platform/StandInSupport.h"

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
    StandIn::Append(Device::DataFolder() / "crashes.jsonl",
                    {{"fatal", isFatal}, {"message", message}, {"stack", stack}, {"keys", customKeys}});
}

} // namespace Platform
