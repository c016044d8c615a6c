#pragma once

#include "engine/net/Http.h"
#include "platform/storage/CloudStorageSdk.h"

namespace Platform {

/// The file store of the local server.
class LocalCloudStorage : public CloudStorageSdk, public Owner {
public:
    void SetRetryTimes(StorageRetryTimes times) override { retryTimes = times; }
    Task<> PutBytes(std::string path, std::string bytes, StorageMetadata metadata) override;
    Task<std::string> GetBytes(std::string path, std::int64_t maxSize) override;

private:
    /// The body of the answer.
    Task<std::string> Persevere(HttpRequest request, TimeSpan retryTime);

    StorageRetryTimes retryTimes;
};

} // namespace Platform
