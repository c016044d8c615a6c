#pragma once

#include "framework/signals/SignalDispatcher.h"

namespace GameSignals {

/// Waits for the first dispatch of T after its construction. Awaited as it is, it is tested once a frame.
template <std::derived_from<Signal> T>
class WaitForSignal : public Owner, public Wait {
public:
    explicit WaitForSignal(const std::shared_ptr<SignalDispatcher>& dispatcher)
        : Wait(Until([this] { return signalTriggered; }))
    {
        dispatcher->AddListener<T>(this, &WaitForSignal::OnSignal);
    }

    bool KeepWaiting() const { return !signalTriggered; }

private:
    void OnSignal()
    {
        signalTriggered = true;
        EndLifetime();
    }

    bool signalTriggered = false;
};

} // namespace GameSignals
