#pragma once

#include "engine/net/Http.h"
#include "game/core/Zarvex.h"
#include "modules/identity/IAuthProvider.h"

namespace Zarvex {

/// The headers that tell the backend who calls, built anew for each request.
class RequestHeader : public Owner {
public:
    RequestHeader();

    void SetServiceAccountKey(const std::string& serviceAccountKey);
    /// Fails with a plain error when an identity token cannot be had.
    Task<HttpHeaders> GetHeader();
    bool IsReady() const { return gameIdInitialized && crossAppIdInitialized && userIdInitialized; }

private:
    Task<> InitializeGameId();
    Task<> InitializeCrossAppId();
    void InitializeUserId();
    Task<bool> AddToken(std::string header, std::string user, Task<VNAuthResult> request);

    bool gameIdInitialized = false;
    bool crossAppIdInitialized = false;
    bool userIdInitialized = false;
    HttpHeaders defaultHeader;
};

} // namespace Zarvex
