/*
 * Builds the request for an auction seat from a path template and the shared request headers,
 * sends it and returns the text of the answer. Both ids are escaped before they enter the path,
 * and the group is checked before it becomes a header.
 */
#include "game/core/rooms/MatchMakingClient.h"

#include "game/core/analytics/GameApiAnalytics.h"
#include "game/core/backend/Endpoints.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/RequestHeader.h"
#include "game/core/text/Text.h"

namespace Zarvex {

Task<std::string> MatchMakingClient::ReserveAuctionRoom(std::string cityId, std::string characterId,
                                                        std::string abTestGroup)
{
    const HttpHeaders headers = co_await GetHeaders(std::move(abTestGroup));
    // Escaping first also protects the second replacement: a character id of "$cityId$" loses its
    // dollar signs here and is not mistaken for the city's placeholder.
    std::string path = ReplaceAll(MATCHMAKING_PATH, CHARACTER_ID_REPLACE, Http::Escape(characterId));
    path = ReplaceAll(path, CITY_ID_REPLACE, Http::Escape(cityId));

    const auto request =
        WebRequestWrapper::GetRequest(GenerateMatchmakingURL(path), headers, {}, GameApiClient::GetTimeoutSeconds);
    co_await request->GetAwaiter();
    GameApiClient::ValidateRequest(*request);
    co_return ReadAnswer(*request, GameApiAnalytics::LogReserveAuctionRoomSuccess,
                         GameApiAnalytics::LogReserveAuctionRoomFailed);
}

Task<HttpHeaders> MatchMakingClient::GetHeaders(std::string abTestGroup)
{
    // A line break would end this header and let the rest of the text pass as another one. The
    // exception arises before any request is sent.
    if (abTestGroup.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("The game server group holds a line break");

    RequestHeader header;
    HttpHeaders headers = co_await header.GetHeader();
    headers.emplace_back("ABTestGroup", std::move(abTestGroup));
    co_return headers;
}

std::string MatchMakingClient::GenerateMatchmakingURL(std::string_view path)
{
    return Endpoints::GetMatchMakingEndpoint().append(path);
}

} // namespace Zarvex
