/*
 * Wraps handlers into routes. A plain route only binds the backend, while a game route also checks
 * that the game is open, loads the calling player, runs the handler on a copy and saves that copy
 * if it changed. Both keep a reference to the backend, which must outlive the routes.
 */
#include "server/services/Services.h"

#include "server/services/Identity.h"

namespace Server {

void AddRoute(Router& router, Backend& backend, const std::string& method, const std::string& pattern,
              Response (*handler)(Backend&, const Request&))
{
    router.Add(method, pattern, std::bind_front(handler, std::ref(backend)));
}

void AddGameRoute(Router& router, Backend& backend, const std::string& method, const std::string& pattern,
                  Json (*handler)(Backend&, Player&, const Request&))
{
    router.Add(method, "/lockerfray/v1" + pattern, [&backend, handler](const Request& request) {
        // Comes before the caller is identified, so maintenance is announced even to a caller
        // whose token would be refused.
        RequireGameOpen(backend);
        const Player before = backend.LoadPlayer(GameUserOf(backend, request));
        // Even a call that reads nothing from its body does not act on a broken one.
        if (!request.body.empty())
            request.JsonBody();

        // The untouched original stays for the comparison below, which spares a write when nothing
        // changed. If the handler throws, the save is skipped and its changes are lost as a whole.
        Player player = before;
        const Response response = handler(backend, player, request);
        if (player != before)
            backend.SavePlayer(player);
        return response;
    });
}

void RequireGameOpen(const Backend& backend)
{
    constexpr int UpdateReason = 4;
    constexpr int MaintenanceReason = 99;
    // With both switches on, the caller hears about the update rather than the maintenance.
    if (backend.switches.requireUpdate)
        throw Refusal(Status::BadRequest, "This version of the game is too old", UpdateReason);
    if (backend.switches.maintenance)
        throw Refusal(Status::BadRequest, "The server is in maintenance", MaintenanceReason);
}

} // namespace Server
