#pragma once

#include "engine/Engine.h"

/// The library that any of our games stands on: the framework, its modules and the ad mediation.
namespace VNCore {
using namespace Engine;
}

// The namespaces of the library's features.
namespace VNCore::Auth {
}
namespace VNCore::BuildTools {
}
namespace VNCore::DLC {
}
namespace VNCore::PushNotifications {
}

// Each feature names its types alone, wherever in the library it is used. The ads library declares its own.
namespace VNCore {
using namespace Auth;
using namespace BuildTools;
using namespace DLC;
using namespace PushNotifications;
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
