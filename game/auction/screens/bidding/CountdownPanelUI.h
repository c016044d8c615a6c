/*
 * Writes each count it is sent straight into a label and blanks the label when the lot finishes,
 * keeping no state of its own.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// Shows how far the auctioneer has counted.
class CountdownPanelUI : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* countdownTxt MEMBER countdownTxt REQUIRED)

private:
    void OnEnable() override;

    void OnCountdownChanged(const OnChangeCountdownSignal& signal)
    {
        countdownTxt->SetText(std::to_string(signal.Dole));
    }
    // Without this the last count would stay on screen after the lot.
    void OnLotFinished() { countdownTxt->SetText(""); }

    QPointer<Label> countdownTxt;
};

} // namespace Zarvex
