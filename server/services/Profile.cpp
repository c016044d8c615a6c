/*
 * Answers the game's requests for a player's record, profile, ad reward and catalog, and for the
 * game's configuration. The handlers work on the copy of the player that AddGameRoute passes in;
 * it saves the changes once they return, and a refusal drops them. PostProfile relies on this by
 * changing the profile first and checking the alias afterwards.
 */
#include "game/auction/protocol/PlayerName.h"
#include "server/services/Services.h"

namespace Server {
namespace {

Json GetRecord(Backend&, Player& player, const Request&)
{
    return player.ToRecord();
}

Json GetProfile(Backend&, Player& player, const Request&)
{
    const Profile& profile = player.profile;
    // An empty alias is what marks a player without a profile; there is no separate flag.
    Require(!profile.alias.empty(), Status::NotFound, "The player has no profile yet");
    return {{"alias", profile.alias}, {"avatar_frame", profile.avatarFrame}, {"picture", profile.picture}};
}

std::string OptionalText(const Json& object, const std::string& key)
{
    // A missing key and an explicit null both give an empty text. Other values go to TextMember,
    // so an object in place of a text is refused.
    return object.value(key, Json()).is_null() ? "" : TextMember(object, key);
}

Json PostProfile(Backend& backend, Player& player, const Request& request)
{
    const Json body = request.JsonBody();
    // A post that does not name a picture keeps the stored one, so that a client that never learnt it cannot erase it.
    const std::string picture = body.contains("picture") ? OptionalText(body, "picture") : player.profile.picture;
    // The old picture was read above, before this assignment replaces it. An avatar frame left out
    // of the post is cleared, unlike a picture left out, while a picture sent as null is cleared
    // too.
    player.profile = {TextMember(body, "alias", Zarvex::Protocol::LongestNameBytes), picture,
                      OptionalText(body, "avatarFrame")};
    // The refusals below throw before AddGameRoute saves, so the stored profile survives a bad
    // alias.
    const auto fault = Zarvex::Protocol::CheckName(player.profile.alias);
    Require(fault != Zarvex::Protocol::NameFault::Blank, Status::BadRequest, "'alias' must not be empty or blank");
    Require(fault != Zarvex::Protocol::NameFault::Undrawable, Status::BadRequest,
            "'alias' holds letters that the game cannot show");
    // The answer has the form of a read: 'avatarFrame' in the post comes back as 'avatar_frame'.
    return GetProfile(backend, player, request);
}

Json GetConfig(Backend& backend, Player&, const Request&)
{
    // A copy, so that the maintenance flag stays out of the shared content and disappears when the
    // switch is turned off.
    Json document = backend.content.document;
    if (backend.switches.maintenanceInConfig)
        document["maintenance"] = true;
    return document;
}

Json ClaimAdReward(Backend& backend, Player& player, const Request&)
{
    player.AddMoney(backend.content.game.rewardedAdMoney);
    // The record is made after the payment, so the answer already holds the new balance.
    return {{"currencies", player.ToRecord().at("currencies")}};
}

Json GetCatalog(Backend&, Player& player, const Request& request)
{
    // The path names a player, but only the caller's own id is accepted.
    Require(request.Parameter("player") == player.id, Status::Forbidden, "That is another player's book");
    Json entries = Json::array();
    for (const auto& [itemId, state] : player.catalog)
        entries.push_back({{"itemId", itemId}, {"state", state}});
    return entries;
}

} // namespace

void AddProfileRoutes(Router& router, Backend& backend)
{
    AddGameRoute(router, backend, "GET", "/me", GetRecord);
    AddGameRoute(router, backend, "GET", "/profile", GetProfile);
    AddGameRoute(router, backend, "POST", "/profile", PostProfile);
    AddGameRoute(router, backend, "GET", "/configs", GetConfig);
    AddGameRoute(router, backend, "POST", "/ads/rewarded", ClaimAdReward);
    AddGameRoute(router, backend, "GET", "/catalog/{player}", GetCatalog);
}

} // namespace Server
