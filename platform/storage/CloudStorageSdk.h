#pragma once

#include "platform/Sdk.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// A failure that the storage service reports.
class StorageException : public std::runtime_error {
public:
    static constexpr int Unknown = -13000;
    static constexpr int ObjectNotFound = -13010;
    static constexpr int Cancelled = -13040;

    StorageException(const std::string& message, int code) : std::runtime_error(message), errorCode(code) {}

    int ErrorCode() const { return errorCode; }

private:
    int errorCode;
};

/// What is stored beside a file's bytes.
struct StorageMetadata {
    std::optional<std::string> contentType;
    std::optional<std::string> cacheControl;
    std::optional<std::string> contentEncoding;
    std::optional<std::string> contentLanguage;
    std::vector<std::pair<std::string, std::string>> custom;
};

/// How long the service keeps trying after a failure that may pass.
struct StorageRetryTimes {
    TimeSpan download = std::chrono::minutes(1);
    TimeSpan upload = std::chrono::minutes(1);
    /// For calls that move no file.
    TimeSpan operation = std::chrono::seconds(30);
};

/// The file store in the cloud, used as the identity service's signed-in user. Paths start at its root.
class CloudStorageSdk {
public:
    virtual ~CloudStorageSdk() = default;

    virtual void SetRetryTimes(StorageRetryTimes times) = 0;
    /// These fail with StorageException.
    virtual Task<> PutBytes(std::string path, std::string bytes, StorageMetadata metadata) = 0;
    virtual Task<std::string> GetBytes(std::string path, std::int64_t maxSize) = 0;
};

} // namespace Platform
