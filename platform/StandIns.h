#pragma once

namespace Platform {

/// Installs the local stand-in of every SDK.
void InstallStandIns();

} // namespace Platform
