/*
 * Talks to the backend over REST. The typed calls go through GetRequest or PostRequest, which
 * renew the headers, wait for the exchange and let ValidateRequest throw when an update or
 * maintenance is announced. ReadAnswer then throws for other errors or hands over the body for
 * parsing. The claim of an ad reward takes a longer way: it is repeated by PerseveringRequestTask,
 * and a flag in the player prefs carries an undelivered claim over to RetryVideoAdReward.
 */
#include "game/core/backend/GameApiClient.h"

#include "engine/core/JsonFields.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/analytics/GameApiAnalytics.h"
#include "game/core/backend/Endpoints.h"
#include "game/core/backend/PerseveringRequestTask.h"
#include "game/core/backend/RequestHeader.h"
#include "game/core/flow/RouterService.h"
#include "game/core/player/PlayerPrefsConstants.h"

namespace Zarvex {

using PlayerPrefsConstants::SHOULD_RETRY_CLAIM_AD_REWARD;

Task<ProfileInfo> GameApiClient::GetProfileInfo()
{
    const auto request = co_await GetRequest(PROFILE_PATH);
    const std::string answer =
        ReadAnswer(*request, GameApiAnalytics::LogGetProfileInfoSuccess, GameApiAnalytics::LogGetProfileInfoFailed);
    co_return ProfileInfo::FromJson(Engine::JsonFields::Parse(answer));
}

// The result is true whenever there is one; a failure arrives as an exception.
Task<bool> GameApiClient::PostProfileInfo(std::string name, std::optional<std::string> pictureUrl)
{
    Json profile{{"alias", name}};
    // Without a picture the post leaves the stored one as it is, where an empty one would erase it.
    if (pictureUrl)
        profile["picture"] = *pictureUrl;
    profile["avatarFrame"] = "";
    const auto request = co_await PostRequest(PROFILE_PATH, ToText(profile));
    ReadAnswer(*request, GameApiAnalytics::LogPostProfileInfoSuccess, GameApiAnalytics::LogPostProfileInfoFailed);
    co_return true;
}

Task<std::string> GameApiClient::GetProfile()
{
    const auto request = co_await GetRequest(MY_PROFILE_PATH);
    co_return ReadAnswer(*request);
}

Task<InventoryItemList> GameApiClient::GetInventoryItems()
{
    // The storage is part of the player record, so this fetches the whole record and keeps only
    // that list.
    co_return InventoryItemList::FromJson(Engine::JsonFields::Parse(co_await GetProfile()));
}

Task<Json> GameApiClient::GetConfigJson()
{
    const auto request = co_await GetRequest(CONFIGS_PATH);
    const std::string answer =
        ReadAnswer(*request, GameApiAnalytics::LogConfigsDownloaded, GameApiAnalytics::LogConfigsDownloadFailed);
    // An empty body is not handed to the parser; it becomes a null document.
    co_return answer.empty() ? Json() : Engine::JsonFields::Parse(answer);
}

Task<> GameApiClient::ClaimVideoAdReward()
{
    return DeliverAdRewardClaim(false);
}

Task<> GameApiClient::RetryVideoAdReward()
{
    // Without a noted claim nothing is sent.
    if (VNPlayerPrefs::Read(SHOULD_RETRY_CLAIM_AD_REWARD, false))
        co_await DeliverAdRewardClaim(true);
}

Task<> GameApiClient::DeliverAdRewardClaim(bool isRetry)
{
    try {
        // The lambda sends a new request on each attempt.
        co_await PerseveringRequestTask::Run([this] { return SendAdRewardClaim(); });
        VNPlayerPrefs::Set(SHOULD_RETRY_CLAIM_AD_REWARD, false);
    } catch (const RequestFailureException& failure) {
        // Only a retry can give up. If the server answers a first claim with a client error, the
        // flag is set and the player is routed to Disconnected; if it answers the retry that way,
        // the flag is cleared and the error is only logged. Any other failure of a retry keeps the
        // flag for a later one.
        const bool givesUp = isRetry && HttpStatusCodeUtils::IsStatusCodeClientRequestError(failure.StatusCode);
        VNPlayerPrefs::Set(SHOULD_RETRY_CLAIM_AD_REWARD, !givesUp);
        if (givesUp)
            Log::Error("The server refused the reward of an earlier video. {}", failure.ToString());
        else
            OnRequestFailure(failure);
    }
}

Task<> GameApiClient::SendAdRewardClaim()
{
    const auto request = co_await PostRequest(REWARDED_ADS_PATH, "{}");
    // An exchange with an error does not throw by itself. This call raises the
    // RequestFailureException on which the repeating and the flag depend.
    ReadAnswer(*request);
}

// The texts are taken by value because the coroutine suspends before it uses them, when a caller's
// temporary could be gone.
Task<std::shared_ptr<IWebRequestWrapper>> GameApiClient::PostRequest(std::string partialEndpoint, std::string body)
{
    co_await SetRequestHeader();
    const auto request =
        WebRequestWrapper::PostRequest(GenerateApiURL(partialEndpoint), body, defaultHeader, {}, PostTimeoutSeconds);
    // Checked before the request is handed out, so even callers that read the raw exchange get
    // these two exceptions. Other error statuses are returned to them.
    ValidateRequest(*co_await request->GetAwaiter());
    co_return request;
}

Task<std::shared_ptr<IWebRequestWrapper>> GameApiClient::GetRequest(std::string partialEndpoint)
{
    co_await SetRequestHeader();
    const auto request =
        WebRequestWrapper::GetRequest(GenerateApiURL(partialEndpoint), defaultHeader, {}, GetTimeoutSeconds);
    ValidateRequest(*co_await request->GetAwaiter());
    co_return request;
}

Task<> GameApiClient::SetRequestHeader()
{
    RequestHeader header;
    // Without an account key the header is built from its defaults alone.
    if (!serviceAccountKey.empty())
        header.SetServiceAccountKey(serviceAccountKey);
    defaultHeader = co_await header.GetHeader();
}

void GameApiClient::ValidateRequest(const IWebRequestWrapper& request)
{
    // The two announcements come only with status 400. A 400 with neither code in its body passes
    // through here and fails later in ReadAnswer.
    if (request.ResponseCode() != 400)
        return;

    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    const std::string body = request.GetResponseText();
    if (body.find("errors/40004") != std::string::npos) {
        // Dispatched before the throw, so listeners hear of it even if the caller swallows the
        // exception.
        dispatcher->Dispatch<RequiredUpdateSignal>();
        throw RequiredUpdateException(request.ResponseCode(), body);
    }
    if (body.find("errors/40099") != std::string::npos) {
        dispatcher->Dispatch<ServerMaintenanceSignal>();
        throw ServerMaintenanceException(request.ResponseCode(), body);
    }
}

std::string GameApiClient::GenerateApiURL(std::string_view path)
{
    // The path has to bring its own slash: "/me" is appended directly to the "/lockerfray/v1" of
    // the endpoint.
    return Endpoints::GetApiEndPoint().append(path);
}

void GameApiClient::OnRequestFailure(const RequestFailureException&)
{
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Disconnected);
}

std::string ReadAnswer(const IWebRequestWrapper& request)
{
    if (request.HasError())
        throw RequestFailureException(request.ResponseCode(), request.GetResponseText(), request.Error(),
                                      request.IsRefused());
    return request.GetResponseText();
}

std::string ReadAnswer(const IWebRequestWrapper& request, void (*logSuccess)(),
                       void (*logFailure)(const IWebRequestWrapper&))
{
    // The event goes out first, since the plain ReadAnswer below throws on an error and nothing
    // after it would run.
    if (request.HasError())
        logFailure(request);
    else
        logSuccess();
    return ReadAnswer(request);
}

} // namespace Zarvex
