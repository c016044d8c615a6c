#pragma once

#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// Adds up the value of the finds in the label of its own object.
class TotalValueCollected : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;
    Task<> OnItemCollected(OnCollectItemSignal signal);

    std::int64_t totalValueCollected = 0;
};

} // namespace Zarvex
