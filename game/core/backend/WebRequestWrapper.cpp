/*
 * Starts HTTP calls and lets several parties learn of their end. The static request methods hand a
 * started call to Wrap, which stores it in a shared wrapper and sets AwaitResponse going. That
 * keeps the response, marks the exchange as done and raises the handlers, while whoever awaits
 * GetAwaiter receives the wrapper itself.
 */
#include "game/core/backend/WebRequestWrapper.h"

#include "framework/web/WebRequests.h"

namespace Zarvex {

auto WebRequestWrapper::GetRequest(const std::string& urlPathAndQuery, const HttpHeaders& requestHeader,
                                   ResponseCallback responseCallback, int timeout) -> Pointer
{
    return Wrap(urlPathAndQuery,
                WebRequests::GetRequest(urlPathAndQuery, requestHeader, std::move(responseCallback), timeout));
}

auto WebRequestWrapper::PostRequest(const std::string& urlPathAndQuery, const std::string& bodyData,
                                    const HttpHeaders& requestHeader, ResponseCallback responseCallback, int timeout)
    -> Pointer
{
    return Wrap(urlPathAndQuery, WebRequests::PostRequest(urlPathAndQuery, bodyData, requestHeader,
                                                          std::move(responseCallback), timeout));
}

auto WebRequestWrapper::PutRequest(const std::string& urlPathAndQuery, const std::string& bodyData,
                                   const HttpHeaders& requestHeader, ResponseCallback responseCallback, int timeout)
    -> Pointer
{
    return Wrap(urlPathAndQuery, WebRequests::PutRequest(urlPathAndQuery, bodyData, requestHeader,
                                                         std::move(responseCallback), timeout));
}

auto WebRequestWrapper::Wrap(std::string url, HttpCall call) -> Pointer
{
    auto wrapper = std::make_shared<WebRequestWrapper>();
    wrapper->url = std::move(url);
    wrapper->asyncOperation = std::move(call);
    // Comes after asyncOperation is set, because the coroutine runs at once and waits for that
    // member.
    wrapper->AwaitResponse();
    return wrapper;
}

Task<> WebRequestWrapper::AwaitResponse()
{
    response = co_await asyncOperation;
    // Set before the event is raised, so that handlers find a finished exchange: IsNetworkError is
    // false until then.
    isDone = true;
    completeCallback.Raise(*this);
}

void WebRequestWrapper::AddCompleted(const Owner* owner, Handler handler)
{
    // A handler that comes late runs before this method returns and is not stored.
    if (isDone)
        handler(*this);
    else
        completeCallback.Add(owner, std::move(handler));
}

WebRequestAsyncOperationAwaiter WebRequestWrapper::GetAwaiter()
{
    // AwaitResponse was the first to wait for the call, so it has run by the time that this goes on.
    co_await asyncOperation;
    // Works because Wrap creates the object with make_shared.
    co_return shared_from_this();
}

std::optional<std::string> WebRequestWrapper::GetResponseHeader(std::string_view header) const
{
    return response.Header(header);
}

} // namespace Zarvex
