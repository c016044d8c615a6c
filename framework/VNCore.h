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
namespace VNCore::Ads::Banner {
}
namespace VNCore::Ads::Interstitial {
}
namespace VNCore::Ads::Native {
}
namespace VNCore::Ads::Rewarded {
}
namespace VNCore::Ads::Networks::AdColonyNetwork {
}
namespace VNCore::Ads::Networks::AdMob {
}
namespace VNCore::Ads::Networks::ApplovinNetwork {
}
namespace VNCore::Ads::Networks::Dummy {
}
namespace VNCore::Ads::Networks::Vungle {
}

namespace VNCore::Ads::Mediation::Config {
}
namespace VNCore::Ads::Mediation::Criteria {
}
namespace VNCore::Ads::Mediation::Info {
}
namespace VNCore::Ads::Mediation::Loading {
}
namespace VNCore::Ads::Mediation::Ordering {
}
namespace VNCore::Ads::Mediation::Json {
}
namespace VNCore::Ads::Mediation::Json::Parse {
}
namespace VNCore::Ads::Mediation::Json::Validation {
}

// Each feature names its types alone, wherever in the library it is used. The mediation itself is left out, or its
// namespace Json would hide Engine's type everywhere.
namespace VNCore {
using namespace Auth;
using namespace BuildTools;
using namespace DLC;
using namespace PushNotifications;
using namespace Ads;
using namespace Ads::Banner;
using namespace Ads::Interstitial;
using namespace Ads::Native;
using namespace Ads::Rewarded;
using namespace Ads::Networks;
using namespace Ads::Networks::AdColonyNetwork;
using namespace Ads::Networks::AdMob;
using namespace Ads::Networks::ApplovinNetwork;
using namespace Ads::Networks::Dummy;
using namespace Ads::Networks::Vungle;
using namespace Ads::Mediation::Config;
using namespace Ads::Mediation::Criteria;
using namespace Ads::Mediation::Info;
using namespace Ads::Mediation::Loading;
using namespace Ads::Mediation::Ordering;
using namespace Ads::Mediation::Json::Parse;
using namespace Ads::Mediation::Json::Validation;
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
