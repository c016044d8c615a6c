#pragma once

namespace Zarvex {

/// Chooses what stands behind each outside service and starts the game in the current application.
void Launch();

} // namespace Zarvex
