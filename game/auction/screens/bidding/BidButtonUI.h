/*
 * Declares the bid button as a small state machine with one status, recomputed from the room
 * whenever the owner changes or the lot finishes. Scenes can bind to that status, while the click
 * and press handlers act on it.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// The only way to bid. It merely asks: whether a bid counts comes back from the room.
class BidButtonUI : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Animator* auctionUiAnimator MEMBER auctionUiAnimator)
    Q_PROPERTY(ButtonStatus buttonStatus MEMBER buttonStatus NOTIFY buttonStatusChanged)

public:
    // CanBid is the one status in which the button is interactable; the other two each pick their
    // own animation when pressed.
    enum ButtonStatus { CanBid, AlreadyOwn, NoMoney };
    Q_ENUM(ButtonStatus)

    void UpdateBidButton(const std::string& bidOwner);

Q_SIGNALS:
    // UpdateBidButton emits this on each run, even if the status came out the same.
    void buttonStatusChanged();

private:
    void Awake() override;
    void OnEnable() override;

    void OnBidOwnerChanged(const OnChangeBidOwnerSignal& signal) { UpdateBidButton(signal.BidOwner); }
    void OnLotFinished() { UpdateBidButton(""); }
    void OnButtonClicked();
    void ExplainRefusal();

    // Not REQUIRED, so it may be null: ExplainRefusal then skips the animation but still reports
    // missing money.
    QPointer<Animator> auctionUiAnimator;
    QPointer<Button> button;
    ButtonStatus buttonStatus = CanBid;
};

} // namespace Zarvex
