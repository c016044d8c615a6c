/*
 * Turns a lot declared in a scene into the plain config from which the offline room is built.
 */
#include "game/auction/offline/OfflineLot.h"

namespace Zarvex {

OfflineLotConfig OfflineLot::ToConfig() const
{
    OfflineLotConfig config{.BidInitialValue = bidInitialValue, .BidIncrement = bidIncrement, .RandomSeed = randomSeed};
    for (const OfflineProp* prop : props) {
        const ItemQualityState state = ParseItemQualityState(prop->state.toStdString());
        // A prop without an item id is an empty box even when `boxed` is false.
        if (prop->boxed || prop->itemId.isEmpty())
            config.Boxes.push_back({prop->itemId.toStdString(), prop->emptyBoxId.toStdString(), state});
        else
            config.Items.push_back({prop->itemId.toStdString(), state});
    }
    return config;
}

} // namespace Zarvex
