/*
 * Joins the game's backend, its HTTP listener and its room server into one object that the owner
 * drives by calling Tick. Services add their routes to a router that both servers share, and all
 * of them work on the same backend. The remaining methods let the owner look into that state or
 * change it: faults, recorded requests, switches and players.
 */
#include "server/LocalServer.h"

#include "server/http/HttpListener.h"
#include "server/rooms/RoomServer.h"
#include "server/services/Identity.h"
#include "server/services/Services.h"

#include <fmt/format.h>

namespace Server {

// The order of the members matters: each is built from those above it, and they are destroyed in
// reverse, so the servers go before the router and backend they refer to.
struct LocalServer::Internals {
    explicit Internals(Options options) : backend(std::move(options)) {}

    Backend backend;
    Router router{backend.store};
    HttpListener http{router, backend.options};
    RoomServer rooms{backend, router};
};

LocalServer::LocalServer(Options options) : self(std::make_unique<Internals>(std::move(options)))
{
    // The port is asked of the listener, which exists by now, and the address is set before any
    // service adds its routes.
    self->backend.httpUrl = fmt::format("http://127.0.0.1:{}", self->http.Port());
    for (const auto addRoutes : Services)
        addRoutes(self->router, self->backend);
}

// Defaulted here because Internals is complete only in this file, and the unique_ptr needs that to
// delete it.
LocalServer::~LocalServer() = default;

void LocalServer::Tick()
{
    self->http.Tick();
    self->rooms.Tick();
}

std::string LocalServer::HttpUrl() const
{
    return self->backend.httpUrl;
}

std::string LocalServer::RoomUrl() const
{
    return fmt::format("ws://127.0.0.1:{}", self->rooms.Port());
}

Switches& LocalServer::GetSwitches()
{
    return self->backend.switches;
}

void LocalServer::Inject(Fault fault)
{
    self->http.faults.push_back(std::move(fault));
}

void LocalServer::ClearFaults()
{
    self->http.faults.clear();
}

int LocalServer::HeldRequests() const
{
    return self->http.HeldRequests();
}

void LocalServer::DropSockets()
{
    self->rooms.DropSockets();
}

// True only for a seat that was taken and not left, in an auction that is past gathering and still
// running.
bool LocalServer::IsInRunningAuction(const std::string& playerId) const
{
    const auto isHeld = [&](const Seat& seat) { return seat.userId == playerId && seat.wasTaken && !seat.hasLeft; };
    return std::ranges::any_of(self->rooms.Auctions(), [&](const AuctionRoom& room) {
        const Auction& auction = room.auction;
        return !auction.IsGathering() && auction.IsRunning() && std::ranges::any_of(auction.Seats(), isHeld);
    });
}

// Matches any part of the path, so "/files" also finds "/files/a", and an empty text finds every
// request.
std::vector<Request> LocalServer::Requests(const std::string& path) const
{
    std::vector<Request> matching;
    std::ranges::copy_if(self->http.received, std::back_inserter(matching),
                         [&](const Request& request) { return request.path.find(path) != std::string::npos; });
    return matching;
}

void LocalServer::ClearRequests()
{
    self->http.received.clear();
}

const Content& LocalServer::GetContent() const
{
    return self->backend.content;
}

Guest LocalServer::CreateGuest()
{
    // Qualified, since the plain name would find this method instead.
    const std::string userId = Server::CreateGuest(self->backend);
    return {userId, IssueGameToken(self->backend, userId)};
}

std::vector<std::string> LocalServer::PlayerIds() const
{
    return self->backend.PlayerIds();
}

Player LocalServer::GetPlayer(const std::string& id) const
{
    return self->backend.LoadPlayer(id);
}

// The edit works on a loaded copy, so if it throws, nothing is saved.
void LocalServer::EditPlayer(const std::string& id, const std::function<void(Player&)>& edit)
{
    Player player = GetPlayer(id);
    edit(player);
    self->backend.SavePlayer(player);
}

} // namespace Server
