/*
 * Converts the server's sale records into the client's, and pairs an answer's records with the
 * batch entries that asked for them, converting each match on the way.
 */
#include "game/economy/pawnshop/PawnShopRecords.h"

#include "framework/logging/VNDebug.h"
#include "framework/text/Dates.h"

#include <algorithm>

namespace Zarvex::PawnShop {

SellTimer ParseSellTimerStatus(const PawnTimerStatus& timerStatus, const std::optional<std::string>& serverDate)
{
    const auto serverNow = ParseIsoDate(serverDate.value_or(""));
    const auto expiration = ParseIsoDate(timerStatus.expiration);
    if (!serverNow || !expiration)
        throw std::runtime_error("The pawn shop's answer lacks a readable date");

    // With an expiration of 12:10, a server clock of 12:00 and a device clock of 12:07, the end
    // becomes 12:17.
    const auto timer =
        std::make_shared<SellTimerStatus>(SellTimerStatus{.TimerId = timerStatus.id,
                                                          .TimerEnd = Time::UtcNow() + (*expiration - *serverNow),
                                                          .ItemId = timerStatus.item});
    // An unknown state costs only the quality, which stays WORN, while an unreadable date fails
    // the whole answer.
    try {
        timer->ItemState = ParseItemQualityState(timerStatus.state);
    } catch (const std::invalid_argument&) {
        VNDebug::LogError("Failed to parse item state! " + timerStatus.state);
    }
    return timer;
}

SaleBatch MatchTimers(SaleBatch batch, const PawnTimerStatusList& answer)
{
    SaleBatch sold;
    for (const PawnTimerStatus& status : answer.PawnTimerStatuses) {
        const auto entry = std::ranges::find(batch, status.item, &ItemSellingStatus::Id);
        if (entry == batch.end())
            continue;

        entry->TimerStatus = ParseSellTimerStatus(status, answer.serverDate);
        entry->TimerStatus->SlotIndex = entry->Index;
        sold.push_back(*entry);
        // Each entry is used up once: with the same item in slots 2 and 5, the first record takes
        // 2 and the second 5.
        batch.erase(entry);
    }
    return sold;
}

} // namespace Zarvex::PawnShop
