#pragma once

#include "server/Options.h"
#include "server/core/Content.h"
#include "server/core/Player.h"
#include "server/http/Fault.h"
#include "server/http/Request.h"

#include <memory>

namespace Server {

/// A game user that a test can make calls as.
struct Guest {
    std::string userId;
    /// Never expires.
    std::string idToken;
};

/// Every backend of the game on loopback, served by the current thread's event loop.
class LocalServer {
public:
    /// Throws if a port is taken or the data folder cannot be used.
    explicit LocalServer(Options options = {});
    ~LocalServer();

    /// Does whatever the clock has made due; the server has no timers of its own.
    void Tick();

    /// "http://127.0.0.1:PORT"
    std::string HttpUrl() const;
    /// "ws://127.0.0.1:PORT"
    std::string RoomUrl() const;

    // The rest is for tests: nothing on the network reaches it.

    Switches& GetSwitches();
    /// Of the faults that match a request, the oldest applies.
    void Inject(Fault fault);
    void ClearFaults();
    /// How many clients wait for an answer that a fault delays or withholds.
    int HeldRequests() const;
    /// Cuts every room connection without a close frame.
    void DropSockets();
    /// Whether the player holds a seat in an auction that has begun and still takes its players back.
    bool IsInRunningAuction(const std::string& playerId) const;

    /// The latest requests whose path contains a text, oldest first.
    std::vector<Request> Requests(const std::string& path = "") const;
    void ClearRequests();

    const Content& GetContent() const;
    Guest CreateGuest();
    /// Oldest first.
    std::vector<std::string> PlayerIds() const;
    Player GetPlayer(const std::string& id) const;
    void EditPlayer(const std::string& id, const std::function<void(Player&)>& edit);

private:
    struct Internals;
    std::unique_ptr<Internals> self;
};

} // namespace Server
