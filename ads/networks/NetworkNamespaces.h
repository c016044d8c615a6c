#pragma once

#include "ads/mediation/AdsNamespaces.h"

// The namespaces of the network adapters that have one of their own.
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

// Each adapter names its types alone, wherever in the library it is used.
namespace VNCore {
using namespace Ads::Networks::AdColonyNetwork;
using namespace Ads::Networks::AdMob;
using namespace Ads::Networks::ApplovinNetwork;
using namespace Ads::Networks::Dummy;
using namespace Ads::Networks::Vungle;
} // namespace VNCore
