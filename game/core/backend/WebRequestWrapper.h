#pragma once

#include "engine/net/Http.h"
#include "game/core/Zarvex.h"

#include <memory>
#include <optional>
#include <string>

namespace Zarvex {

class IWebRequestWrapper;

/// Yields its exchange once that is over, whatever the outcome.
using WebRequestAsyncOperationAwaiter = Task<std::shared_ptr<IWebRequestWrapper>>;

/// One HTTP exchange, in flight or finished.
class IWebRequestWrapper {
public:
    using Handler = std::function<void(IWebRequestWrapper&)>;

    virtual ~IWebRequestWrapper() = default;

    /// Empty when there is none.
    virtual std::string Error() const = 0;
    virtual std::string Url() const = 0;
    /// 0 when no answer came.
    virtual int ResponseCode() const = 0;
    virtual bool IsNetworkError() const = 0;
    virtual bool IsHttpError() const = 0;
    /// The exchange never left, as its address or a header was refused: sending it again cannot help.
    virtual bool IsRefused() const = 0;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;

    /// The handler is called once: at the end of the exchange, or at once when that has passed.
    virtual void AddCompleted(const Owner* owner, Handler handler) = 0;
    virtual void RemoveCompleted(const Owner* owner) = 0;

    virtual std::string GetResponseText() const = 0;
    /// True for everything but an answer from 200 to 299.
    virtual bool HasError() const = 0;
    virtual WebRequestAsyncOperationAwaiter GetAwaiter() = 0;
    /// Whatever the case of its name.
    virtual std::optional<std::string> GetResponseHeader(std::string_view header) const = 0;
};

/// An exchange that the framework's web requests carry out. Time-outs are seconds.
class WebRequestWrapper final : public IWebRequestWrapper, public std::enable_shared_from_this<WebRequestWrapper> {
public:
    using Pointer = std::shared_ptr<WebRequestWrapper>;
    using ResponseCallback = std::function<void(const HttpResponse&)>;

    static Pointer GetRequest(const std::string& urlPathAndQuery, const HttpHeaders& requestHeader,
                              ResponseCallback responseCallback, int timeout);
    static Pointer PostRequest(const std::string& urlPathAndQuery, const std::string& bodyData,
                               const HttpHeaders& requestHeader, ResponseCallback responseCallback, int timeout);
    static Pointer PutRequest(const std::string& urlPathAndQuery, const std::string& bodyData,
                              const HttpHeaders& requestHeader, ResponseCallback responseCallback, int timeout);

    std::string Error() const override { return response.error; }
    std::string Url() const override { return url; }
    int ResponseCode() const override { return response.status; }
    bool IsNetworkError() const override { return isDone && response.IsNetworkError(); }
    bool IsHttpError() const override { return response.IsHttpError(); }
    bool IsRefused() const override { return response.isRefused; }
    bool IsDone() const override { return isDone; }
    float Progress() const override { return asyncOperation.Progress(); }

    void AddCompleted(const Owner* owner, Handler handler) override;
    void RemoveCompleted(const Owner* owner) override { completeCallback.Remove(owner); }

    std::string GetResponseText() const override { return response.body; }
    bool HasError() const override { return !response.IsSuccess(); }
    WebRequestAsyncOperationAwaiter GetAwaiter() override;
    std::optional<std::string> GetResponseHeader(std::string_view header) const override;

private:
    static Pointer Wrap(std::string url, HttpCall call);
    Task<> AwaitResponse();

    Event<IWebRequestWrapper&> completeCallback;
    HttpCall asyncOperation;
    std::string url;
    HttpResponse response;
    bool isDone = false;
};

} // namespace Zarvex
