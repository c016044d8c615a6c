#pragma once

#include "framework/VNCore.h"
#include "framework/signals/GameServices.h"
#include "framework/signals/SignalDispatcher.h"

/// The game itself.
namespace Zarvex {
using namespace VNCore;
using namespace GameSignals;
using namespace ServiceLocator;
using namespace AsyncTools;

namespace Ads {
}
namespace Catalog {
}
namespace ClientPersistence {
}
namespace Gacha {
}
namespace Inventory {
}
namespace Networking {
}
namespace Onboarding {
namespace Networking {
}
} // namespace Onboarding
namespace PawnShop {
}
} // namespace Zarvex

/// The collection book.
namespace Lockerfray::Catalog {
using namespace Zarvex;
}

/// What the pawn shop screen works against.
namespace TZarvex::PawnShop {
using namespace Zarvex;
}

// Each feature names its types alone, wherever in the game it is used. The auction's item record keeps its
// qualification, since the inventory has a record of the same name.
namespace Zarvex {
using namespace Ads;
using namespace Catalog;
using namespace ClientPersistence;
using namespace Gacha;
using namespace Inventory;
using namespace Networking;
using namespace Onboarding;
using namespace Onboarding::Networking;
using namespace PawnShop;
using namespace Lockerfray::Catalog;
using namespace TZarvex::PawnShop;
} // namespace Zarvex
