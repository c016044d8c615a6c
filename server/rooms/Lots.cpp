/*
 * Rolls the contents of a lot and adds up its price. MakeLot collects the city's items in one
 * pool, and TakeItem draws from it first for the loose things and then for the boxes, so what one
 * draw removes is gone for the later ones. ContentsOf flattens a finished lot into stacks, and
 * MakeLot sums its price over the same list.
 */
#include "server/rooms/Lots.h"

namespace Server {
namespace {

constexpr int MinLooseItems = 5;
constexpr int MaxLooseItems = 8;
constexpr int MaxBoxes = 3;
// A draw of 0.15 leaves the box empty, while 0.2 fills it.
constexpr double EmptyBoxChance = 0.2;

using RarityOdds = std::map<std::string, double>;
// Weights per item, not percentages: with one item of each rarity left, the rare one has 3 / 13.6,
// about 22%. A rarity that is missing here makes at() throw in TakeItem.
const RarityOdds LooseOdds{{"Common", 10}, {"Rare", 3}, {"Epic", 0.6}};
// The gamble of a lot lies in what cannot be seen.
const RarityOdds BoxedOdds{{"Common", 10}, {"Rare", 8}, {"Epic", 4}};
/// In the order of ItemStates.
const std::vector<double> StateOdds{3, 5, 2};

// The result refers to the item itself, not to the pool's pointer, so it outlives the erase.
const Item& TakeItem(std::vector<const Item*>& pool, const RarityOdds& rarityOdds, Random& random)
{
    std::vector<double> odds;
    for (const Item* item : pool)
        odds.push_back(rarityOdds.at(item->rarity));
    const std::size_t index = random.WeightedIndex(odds);
    const Item& item = *pool.at(index);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

const std::string& DrawState(Random& random)
{
    return ItemStates[random.WeightedIndex(StateOdds)];
}

} // namespace

Zarvex::LotState MakeLot(const City& city, const Content& content, Random& random)
{
    std::vector<const Item*> pool;
    for (const std::string& id : city.availableItems)
        pool.push_back(&content.GetItem(id));

    Zarvex::LotState lot{.nextBidValue = city.openingBid,
                         .randomSeed = random.Between(1, std::numeric_limits<int>::max())};
    const int looseItems = random.Between(MinLooseItems, MaxLooseItems);
    for (int i = 0; i < looseItems; ++i)
        lot.items[std::to_string(i)] = {TakeItem(pool, LooseOdds, random).id, DrawState(random)};

    const int boxes = random.Between(1, MaxBoxes);
    for (int i = 0; i < boxes; ++i) {
        const Item& item = TakeItem(pool, BoxedOdds, random);
        const bool isEmpty = random.Between(0.0, 1.0) < EmptyBoxChance;
        // An empty box still uses up its item and shows that item's box type.
        lot.boxes[std::to_string(i)] = {item.boxType, isEmpty ? "" : item.id, DrawState(random)};
    }

    for (const Stack& stack : ContentsOf(lot))
        lot.lotItemsPrice += content.Price(stack.itemId, stack.state);
    return lot;
}

std::vector<Stack> ContentsOf(const Zarvex::LotState& lot)
{
    std::vector<Stack> contents;
    for (const auto& [key, item] : lot.items)
        contents.push_back({item.itemId, 1, item.state});
    for (const auto& [key, box] : lot.boxes) {
        if (!box.itemId.empty())
            contents.push_back({box.itemId, 1, box.state});
    }
    return contents;
}

} // namespace Server
