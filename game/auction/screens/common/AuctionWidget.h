#pragma once

#include "game/auction/room/AuctionSignals.h"
#include "game/auction/room/IAuctionRoom.h"

namespace Zarvex {

/// Base of whatever shows the running auction: it reads the room and listens to the room's signals.
class AuctionWidget : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Throws outside an auction.
    static const IAuctionRoom& Room();

    /// Subscribes until this behaviour is next disabled.
    template <class T, class Self, class Method>
    void ListenWhileEnabled(Self* self, Method method)
    {
        dispatcher->AddListener<T>(self, method);
        unsubscriptions.push_back([this, method] { dispatcher->RemoveListener<T>(this, method); });
    }

    const std::shared_ptr<SignalDispatcher> dispatcher = GameServices::GetService<SignalDispatcher>();

private:
    void OnDisable() final;

    std::vector<std::function<void()>> unsubscriptions;
};

} // namespace Zarvex
