#pragma once

#include "engine/widgets/Picture.h"
#include "game/auction/room/AuctionRecords.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Shows a bidder's photo once it has come, and their character at once. A missing picture is skipped, and what cannot
/// be found is logged and leaves its picture as it was.
void ShowPlayerPictures(const PlayerData& player, Picture* photo, Picture* fullCharacter, Picture* portrait = nullptr);

} // namespace Zarvex
