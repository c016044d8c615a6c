#pragma once

#include "game/core/Zarvex.h"

#include <optional>

namespace Zarvex {

/// Why the player is sent through the router.
enum class RoutingSource {
    Initialization = 0,
    Disconnected = 1,
    FacebookLogin = 2,
    LoginSuccess = 3,
    ResultSend = 4,
    ResultFailed = 5,
    SubmitTrophiesTool = 6,
    RequiredUpdate = 7,
    PawnShopScreen = 8,
    ServerMaintenance = 9,
};

/// The behaviour of the router's scene that decides where the player goes.
class IGameFlow {
public:
    virtual void Init(RoutingSource source) = 0;

protected:
    ~IGameFlow() = default;
};

/// The one way back to the start flow, for whatever cannot go on.
class RouterService : public Owner {
public:
    static constexpr auto SceneName = "GameFlowRouter";

    explicit RouterService(std::shared_ptr<SignalDispatcher> dispatcher);

    /// Replaces every scene with the router's. While it does, a required update or maintenance waits its turn
    /// and any other request is dropped.
    void OpenRouter(RoutingSource source);
    bool IsOpening() const { return openingSource.has_value(); }

private:
    Task<> Open(RoutingSource source);
    void OnRequiredUpdate();
    void OnServerMaintenance();

    std::shared_ptr<SignalDispatcher> signalDispatcher;
    std::optional<RoutingSource> openingSource;
    std::optional<RoutingSource> waitingSource;
};

} // namespace Zarvex
