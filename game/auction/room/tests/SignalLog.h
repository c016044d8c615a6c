/*
 * Listens to the auction's signals from construction on and gathers a short text for each, in the
 * order they arrive. `Note` receives a signal, the overload of `Describe` for its type words it,
 * and `Take` hands over the texts and empties the log. Where a test creates its log matters, since
 * earlier signals are missed.
 */
#pragma once

#include "game/auction/room/AuctionSignals.h"

/// Writes down a room's signals as short texts.
class SignalLog : public Engine::Owner {
public:
    SignalLog()
    {
        using namespace Zarvex;
        // A signal added to this list needs its own `Describe`, or `Note` does not compile for it.
        Listen<OnAuctionStartedSignal, OnAuctionFinishedSignal, OnLotInspectSignal, OnLotStartedSignal,
               OnLotFinishedSignal, OnChangeBidValueSignal, OnChangeBidOwnerSignal, OnChangeCountdownSignal,
               LostAuctionConnectionSignal, OnAuctionReconnectSignal, OnAuctionReconnectionFailureSignal>();
    }

    /// What has come since the last call, with commas between.
    std::string Take() { return std::exchange(text, ""); }

private:
    template <class... Signals>
    void Listen()
    {
        const auto dispatcher = ServiceLocator::GameServices::GetService<GameSignals::SignalDispatcher>();
        (dispatcher->AddListener<Signals>(this, &SignalLog::Note<Signals>), ...);
    }

    template <class T>
    void Note(const T* signal)
    {
        // Worded at once, so no pointer to a signal is kept after the call.
        text += (text.empty() ? "" : ", ") + Describe(signal);
    }

    using Text = std::string;
    static Text Describe(const Zarvex::OnAuctionStartedSignal* s) { return "started " + s->RoomId; }
    static Text Describe(const Zarvex::OnAuctionFinishedSignal*) { return "over"; }
    static Text Describe(const Zarvex::OnLotInspectSignal* s) { return fmt::format("{} inspect", s->LotIndex); }
    // The index counts from 0, so the first of two lots reads `0 of 2`.
    static Text Describe(const Zarvex::OnLotStartedSignal* s)
    {
        return fmt::format("{} of {}", s->LotIndex, s->LotCount);
    }
    // Without a winner the text ends at the colon, as in `1 sold:`.
    static Text Describe(const Zarvex::OnLotFinishedSignal* s)
    {
        return fmt::format("{} sold:{}", s->LotIndex, s->WinnerName);
    }
    static Text Describe(const Zarvex::OnChangeBidValueSignal* s)
    {
        return fmt::format("{} at {}", s->LotIndex, s->BidValue);
    }
    static Text Describe(const Zarvex::OnChangeBidOwnerSignal* s)
    {
        return fmt::format("{} to {}", s->LotIndex, s->BidOwner);
    }
    static Text Describe(const Zarvex::OnChangeCountdownSignal* s) { return fmt::format("dole {}", s->Dole); }
    static Text Describe(const Zarvex::LostAuctionConnectionSignal*) { return "lost"; }
    static Text Describe(const Zarvex::OnAuctionReconnectSignal*) { return "back"; }
    static Text Describe(const Zarvex::OnAuctionReconnectionFailureSignal*) { return "gave up"; }

    std::string text;
};
