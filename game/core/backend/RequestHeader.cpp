/*
 * Gathers the headers of one request in a single list that starts with the base headers. GetHeader
 * adds the version and user id itself and has two token requests add theirs as they are answered;
 * flags record which parts succeeded. Each call appends, so a second GetHeader on the same object
 * would repeat its headers.
 */
#include "game/core/backend/RequestHeader.h"

#include "engine/core/Json.h"
#include "framework/utilities/Utils.h"
#include "framework/web/WebRequests.h"
#include "modules/VNApp.h"
#include "modules/login/IVNLogin.h"

namespace Zarvex {

RequestHeader::RequestHeader() : defaultHeader(WebRequests::BaseHeader()) {}

void RequestHeader::SetServiceAccountKey(const std::string& serviceAccountKey)
{
    defaultHeader.emplace_back("x-vendrel-service-account-key", serviceAccountKey);
    defaultHeader.emplace_back("x-vendrel-service-account-name", "lockerfray-qa-tools");
}

Task<HttpHeaders> RequestHeader::GetHeader()
{
    defaultHeader.emplace_back("X-Vendrel-Game-Version", Utils::AppVersion());
    // Both token requests are started before either is awaited, so they run side by side and their
    // headers may land in either order.
    const Task<> gameId = InitializeGameId();
    const Task<> crossAppId = InitializeCrossAppId();
    InitializeUserId();

    co_await gameId;
    co_await crossAppId;
    // AddToken reports a failed token as false and does not throw, so this check is what stops the
    // request.
    if (!IsReady())
        throw std::runtime_error("The request was not sent, for want of an identity token");
    co_return defaultHeader;
}

Task<> RequestHeader::InitializeGameId()
{
    gameIdInitialized =
        co_await AddToken("X-Vendrel-Game-User-Id-Token", "game", VNApp::Auth()->GetGameIdToken(Providers::Firebase));
}

Task<> RequestHeader::InitializeCrossAppId()
{
    // Without a social login no cross-app token is asked for, and the part still counts as ready.
    crossAppIdInitialized = !VNApp::Login()->IsLoggedIntoSocial() ||
                            co_await AddToken("X-Vendrel-Cross-App-User-Id-Token", "crossApp",
                                              VNApp::Auth()->GetCrossAppIdToken(Providers::Facebook));
}

void RequestHeader::InitializeUserId()
{
    defaultHeader.emplace_back("X-Vendrel-Game-User-Id-Data", ToText({{"user_id", VNApp::Auth()->GetGameUserId()}}));
    userIdInitialized = true;
}

Task<bool> RequestHeader::AddToken(std::string header, std::string user, Task<VNAuthResult> request)
{
    const VNAuthResult result = co_await request;
    if (!result.Success || result.Token.empty()) {
        Log::Error("Error getting the {} user token. Error: {}", user, result.Message);
        co_return false;
    }
    defaultHeader.emplace_back(std::move(header), result.Token);
    co_return true;
}

} // namespace Zarvex
