#pragma once

#include "framework/VNCore.h"

/// The ad mediation, which shows the ads of several networks by one configuration.
namespace VNCore::Ads {
}

// The namespaces of the mediation's parts.
namespace VNCore::Ads::Banner {
}
namespace VNCore::Ads::Interstitial {
}
namespace VNCore::Ads::Native {
}
namespace VNCore::Ads::Rewarded {
}
namespace VNCore::Ads::Networks {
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

// Each part names its types alone, wherever in the library it is used. The mediation itself is left out, or its
// namespace Json would hide Engine's type everywhere.
namespace VNCore {
using namespace Ads;
using namespace Ads::Banner;
using namespace Ads::Interstitial;
using namespace Ads::Native;
using namespace Ads::Rewarded;
using namespace Ads::Networks;
using namespace Ads::Mediation::Config;
using namespace Ads::Mediation::Criteria;
using namespace Ads::Mediation::Info;
using namespace Ads::Mediation::Loading;
using namespace Ads::Mediation::Ordering;
using namespace Ads::Mediation::Json::Parse;
using namespace Ads::Mediation::Json::Validation;
} // namespace VNCore
