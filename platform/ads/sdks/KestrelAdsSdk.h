#pragma once

#include <functional>
#include <string>

namespace Platform {

enum class KestrelAdsResult { Failed, Skipped, Finished };

/// Carries the callback that hears how a show ended: once, on the main thread.
struct KestrelAdsShowOptions {
    std::function<void(KestrelAdsResult)> resultCallback;
};

/// What we use of KestrelAds, which loads by itself and does not tell when it has.
class KestrelAdsSdk {
public:
    virtual ~KestrelAdsSdk() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual std::string Version() const = 0;
    virtual bool IsSupported() const = 0;

    virtual bool IsReady(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId, const KestrelAdsShowOptions& options) = 0;
};

} // namespace Platform
