/*
 * Lets the holder of the admin key read player profiles and hand out rewards. Both handlers check
 * the key before they touch a player, and both ignore the player that the route passes in, working
 * on the ids named in the request instead.
 */
#include "server/services/Services.h"

#include <QStringList>

namespace Server {
namespace {

// Applies in both directions, so a grant of -500 takes away where 500 gives.
constexpr int MaxGrant = 100'000'000;

void RequireAdmin(const Backend& backend, const Request& request)
{
    Require(MatchesSecret(request.Header("x-vendrel-service-account-key"), backend.options.adminKey), Status::Forbidden,
            "This call needs the admin key");
}

Json GetProfiles(Backend& backend, Player&, const Request& request)
{
    RequireAdmin(backend, request);
    Json profiles = Json::object();
    // The answer is keyed by player id, so an id that is listed twice appears once.
    for (const QString& id : QString::fromStdString(request.Query("ids")).split(',')) {
        const Player player = backend.LoadPlayer(id.toStdString());
        profiles[player.id] = player.ToRecord();
        profiles[player.id]["profile"] = player.ToDocument().at("profile");
    }
    return profiles;
}

Json GrantRewards(Backend& backend, Player&, const Request& request)
{
    RequireAdmin(backend, request);
    const Json grants = request.JsonBody();
    Require(grants.is_object(), Status::BadRequest, "Expected rewards by player id");
    for (const auto& grant : grants.items()) {
        Player player = backend.LoadPlayer(grant.key());
        player.AddMoney(IntMember(grant.value(), "price", -MaxGrant, MaxGrant));
        player.AddTrophies(IntMember(grant.value(), "trophies", -MaxGrant, MaxGrant), backend.content);
        for (const Json& stack : grant.value().value("items", Json::object()))
            player.AddItems(ReadStack(stack, backend.content));
        // Saved last, so an entry that is refused halfway leaves its player as stored.
        backend.SavePlayer(player);
    }
    return Json::object();
}

} // namespace

void AddAdminRoutes(Router& router, Backend& backend)
{
    AddGameRoute(router, backend, "GET", "/zarvex-alpha-api/v1/admin/profiles", GetProfiles);
    AddGameRoute(router, backend, "POST", "/admin/rewards", GrantRewards);
}

} // namespace Server
