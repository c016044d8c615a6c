#pragma once

#include "game/auction/room/AuctionRecords.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Makes an item's prop something to tap and collect.
class LotItem : public Engine::Behaviour {
    Q_OBJECT

public:
    explicit LotItem(Auction::ItemData item) : Item(std::move(item)) {}

    void InvokeOnItemClicked() { OnItemClicked.Raise(this); }
    /// Sends the prop off with the flourish of its rarity.
    void Collect();

    Auction::ItemData Item;
    bool collected = false;
    Event<LotItem*> OnItemClicked;

private:
    void OnPointerDown() override { InvokeOnItemClicked(); }
};

} // namespace Zarvex
