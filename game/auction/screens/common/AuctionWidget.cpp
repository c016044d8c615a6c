/*
 * Gives widgets access to the running auction's room, and drops their subscriptions when they are
 * disabled.
 */
#include "game/auction/screens/common/AuctionWidget.h"

#include "game/auction/match/AuctionController.h"

namespace Zarvex {

const IAuctionRoom& AuctionWidget::Room()
{
    const auto room = AuctionController::CurrentRoom();
    if (!room)
        throw std::logic_error("No auction is running");
    return *room;
}

void AuctionWidget::OnDisable()
{
    // The list is emptied before the calls, so the next enabling starts afresh and nothing is
    // unsubscribed twice.
    for (const auto& unsubscribe : std::exchange(unsubscriptions, {}))
        unsubscribe();
}

} // namespace Zarvex
