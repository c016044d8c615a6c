#pragma once

#include <filesystem>

namespace Platform {

/// Installs the three analytics services, which write what they are told to the journal.
void InstallLocalAnalytics();

/// One JSON object a line, with "time" (milliseconds since 1970), "service" ("analytics", "appEvents" or "attribution")
/// and "type". An "event" has "name" and "parameters", and a "userProperty" has "name" and "value".
std::filesystem::path AnalyticsJournal();

} // namespace Platform
