#pragma once

namespace Platform {

/// Puts the sample ads behind the contract of every ad network.
void InstallAdStandIns();

} // namespace Platform
