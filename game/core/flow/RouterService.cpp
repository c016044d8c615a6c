/*
 * Loads the router's scene and passes the reason to the game flow found in it. openingSource is
 * set while a load runs, which keeps two loads from overlapping. A stopping reason that comes
 * meanwhile is held in waitingSource, and Open runs again for it at the end.
 */
#include "game/core/flow/RouterService.h"

#include "game/core/backend/RequestErrors.h"
#include "game/core/flow/FindImplementer.h"

namespace Zarvex {

RouterService::RouterService(std::shared_ptr<SignalDispatcher> dispatcher) : signalDispatcher(std::move(dispatcher))
{
    signalDispatcher->AddListener<RequiredUpdateSignal>(this, &RouterService::OnRequiredUpdate);
    signalDispatcher->AddListener<ServerMaintenanceSignal>(this, &RouterService::OnServerMaintenance);
}

void RouterService::OpenRouter(RoutingSource source)
{
    if (!IsOpening()) {
        Open(source);
        return;
    }

    // These two end the flow that met them, so dropping one would leave the player waiting for ever.
    const bool stopsTheGame = source == RoutingSource::RequiredUpdate || source == RoutingSource::ServerMaintenance;
    // The reason that will have the last word as things stand. If LoginSuccess is opening and
    // maintenance waits, a required update takes the waiting place; maintenance cannot displace an
    // update that is opening or waiting.
    const RoutingSource finalSource = waitingSource.value_or(*openingSource);
    if (stopsTheGame && finalSource != source && finalSource != RoutingSource::RequiredUpdate)
        waitingSource = source;
    else
        Log::Error("Multiple requests to open router");
}

Task<> RouterService::Open(RoutingSource source)
{
    openingSource = source;
    try {
        co_await Scenes::Load(SceneName);
        IGameFlow* flow = FindImplementer<IGameFlow>();
        if (!flow)
            throw std::logic_error("The router's scene holds no game flow");
        flow->Init(source);
    } catch (...) {
        Log::Exception();
    }
    // Also reached after a failed load, because the catch keeps the error in; otherwise IsOpening
    // would stay true and block later requests.
    openingSource.reset();

    if (const auto next = std::exchange(waitingSource, std::nullopt))
        Open(*next);
}

void RouterService::OnRequiredUpdate()
{
    OpenRouter(RoutingSource::RequiredUpdate);
    // One update signal is enough, whereas maintenance stays subscribed and can route again.
    signalDispatcher->RemoveListener<RequiredUpdateSignal>(this, &RouterService::OnRequiredUpdate);
}

void RouterService::OnServerMaintenance()
{
    OpenRouter(RoutingSource::ServerMaintenance);
}

} // namespace Zarvex
