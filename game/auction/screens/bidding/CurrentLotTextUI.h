#pragma once

#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// Writes which of the auction's lots is up into the first label of its object.
class CurrentLotTextUI : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void Start() override;

    void OnLotStarted(const OnLotStartedSignal& signal) { UpdateLotCounter(signal.LotIndex, signal.LotCount); }
    void UpdateLotCounter(int lotIndex, int lotCount);
};

} // namespace Zarvex
