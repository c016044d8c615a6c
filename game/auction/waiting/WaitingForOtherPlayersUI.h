#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// The waiting room's animation, which takes itself away once the auction has started and it has played "Ready".
/// Its animator learns of the start by the flag "Started".
class WaitingForOtherPlayersUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// It goes at the end of this frame.
    bool IsOver() const { return isOver; }

private:
    void Start() override;
    Task<> OnAuctionStarted();
    void Dismiss();

    bool isOver = false;
};

} // namespace Zarvex
