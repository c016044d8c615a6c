#pragma once

#include "engine/widgets/Label.h"
#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// Shows the highest bid on the current lot, and what the next one costs.
class BidValueUI : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* bidValueTxt MEMBER bidValueTxt REQUIRED)
    Q_PROPERTY(Engine::Label* nextBidTxt MEMBER nextBidTxt REQUIRED)

private:
    void OnEnable() override;

    void OnBidValueChanged(const OnChangeBidValueSignal& signal) { SetBidValue(signal.BidValue); }
    void ResetBidValueText() { SetBidValue(Room().GetCurrentBidValue()); }
    void SetBidValue(int bidValue);

    QPointer<Label> bidValueTxt;
    QPointer<Label> nextBidTxt;
};

} // namespace Zarvex
