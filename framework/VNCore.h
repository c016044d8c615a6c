#pragma once

#include "engine/Engine.h"

/// The library that any of our games stands on: the framework, its modules and the ad mediation.
namespace VNCore {
using namespace Engine;
}

// The namespace of the build's settings, which names its types alone wherever in the library they are used. The
// modules and the ads library declare their own.
namespace VNCore::BuildTools {
}
namespace VNCore {
using namespace BuildTools;
} // namespace VNCore

/// The signal bus, the service locator and the awaiting of a condition, which stand on the library.
namespace GameSignals {
using namespace VNCore;
}
namespace ServiceLocator {
}
namespace AsyncTools {
using namespace VNCore;
}
