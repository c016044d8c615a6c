#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex::PawnShop {

/// Sales have begun or changed. Dispatched by type alone.
struct OnUpdatePawnShopSignal : Signal {};

// What the player does in the tutorial's pawn shop.

struct OnPawnShopSellItemSignal : Signal {
    /// Nothing is left to sell.
    bool AllRepositoryItems = false;
};

struct OnPawnShopClaimItemSignal : Signal {
    bool ClaimAll = false;
};

/// These two are dispatched by type alone.
struct OnPawnShopHurrySignal : Signal {};
struct OnPawnShopHurryPopupDemissSignal : Signal {};

} // namespace Zarvex::PawnShop
