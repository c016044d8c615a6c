/*
 * Declares a widget that reacts to a lot's start, its bids, its countdown and its end, with a
 * private handler for each and coroutines for what takes time. As an AuctionWidget it loses
 * whatever it subscribed through ListenWhileEnabled once it is disabled.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "game/auction/screens/common/AuctionWidget.h"

namespace Zarvex {

/// The host who calls a lot, in words, voice and gesture.
class AuctioneerController : public Zarvex::AuctionWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* valueTxt MEMBER valueTxt REQUIRED)

private:
    void OnEnable() override;

    Task<> FirstBid();
    Task<> PriceUpSound();
    void OnLotStarted();
    void OnBidValueChanged();
    void OnCountdownChanged(const OnChangeCountdownSignal& signal);
    void OnLotFinished(const OnLotFinishedSignal& signal);

    void Say(const std::string& key, std::string_view value = {});
    void Tease();

    // A QPointer does not own its object and turns null when that object is destroyed.
    QPointer<Label> valueTxt;
    QPointer<Animator> animator;
    bool auctioneerFeverStarted = false;
};

} // namespace Zarvex
