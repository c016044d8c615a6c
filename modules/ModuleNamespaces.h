#pragma once

#include "framework/VNCore.h"

// The namespaces of the modules that have one of their own.
namespace VNCore::Auth {
}
namespace VNCore::DLC {
}
namespace VNCore::PushNotifications {
}

// Each module names its types alone, wherever in the library it is used.
namespace VNCore {
using namespace Auth;
using namespace DLC;
using namespace PushNotifications;
} // namespace VNCore
