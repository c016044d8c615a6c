#pragma once

#include "platform/Sdk.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct AccessToken {
    std::string tokenString;
    std::string userId;
};

/// What the social network answered. A cancelled answer has no error.
struct SocialAnswer {
    std::string error;
    bool cancelled = false;
    /// Empty when the network was not reached.
    std::string rawResult;
};

struct SocialLoginAnswer : SocialAnswer {
    std::optional<AccessToken> accessToken;
};

/// A gift, or a wish for one, that the player sends through the network's dialog.
struct AppRequest {
    std::string message;
    /// "send", "askfor" or "invite".
    std::string actionType;
    std::string objectId;
    /// Without them the player picks among the friends that the filters let through.
    std::optional<std::vector<std::string>> to;
    std::vector<std::string> filters;
    std::string data;
    std::string title;
};

struct AppRequestAnswer : SocialAnswer {
    std::vector<std::string> to;
};

enum class GraphMethod { Get, Post, Delete };

/// The social network, whose login lasts across restarts. Its tasks never fail.
class SocialSdk {
public:
    using Form = std::map<std::string, std::string>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// May be called any number of times; done at once when the SDK is initialised.
    virtual Task<> Init() = 0;

    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    /// Shows the network's own dialog. The public profile needs no permission.
    virtual Task<SocialLoginAnswer> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    virtual void LogOut() = 0;

    /// A query of the network's graph, such as "/me?fields=id".
    virtual Task<SocialAnswer> Api(std::string query, GraphMethod method = GraphMethod::Get, Form form = {}) = 0;
    virtual Task<AppRequestAnswer> SendAppRequest(AppRequest request) = 0;
};

} // namespace Platform
