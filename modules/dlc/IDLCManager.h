#pragma once

#include "modules/dlc/DLCRequest.h"

namespace VNCore::DLC {

/// Delivers named bundles, which ship with the app or are downloaded and then cached. A callback may be null.
class IDLCManager {
public:
    virtual ~IDLCManager() = default;

    /// The request runs to its end whether or not it is kept.
    virtual std::shared_ptr<DLCRequest> Fetch(std::string dlcName, std::string variant, BundleCallback callback) = 0;
    virtual void DeleteFromCache(std::string dlcName, std::string variant, std::function<void()> callback) = 0;

    std::shared_ptr<DLCRequest> Fetch(std::string dlcName, BundleCallback callback)
    {
        return Fetch(std::move(dlcName), "", std::move(callback));
    }

    void DeleteFromCache(std::string dlcName, std::function<void()> callback)
    {
        DeleteFromCache(std::move(dlcName), "", std::move(callback));
    }
};

} // namespace VNCore::DLC
