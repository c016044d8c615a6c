#pragma once

#include "engine/net/Http.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// The headers that tell the backend who calls, built anew for each request.
class RequestHeader {
public:
    RequestHeader();

    void SetServiceAccountKey(const std::string& serviceAccountKey);
    /// Fails with a plain error when an identity token cannot be had. This object must outlive the task.
    Task<HttpHeaders> GetHeader();
    bool IsReady() const { return gameIdInitialized && crossAppIdInitialized && userIdInitialized; }

private:
    Task<> InitializeGameId();
    Task<> InitializeCrossAppId();
    void InitializeUserId();

    bool gameIdInitialized = false;
    bool crossAppIdInitialized = false;
    bool userIdInitialized = false;
    HttpHeaders defaultHeader;
};

} // namespace Zarvex
