#pragma once

#include "framework/VNCore.h"
#include "framework/utilities/VNException.h"

#include <optional>
#include <string>
#include <vector>

namespace VNCore {

/// Names and values, in the order in which they are written.
using CloudCustomMetadata = std::vector<std::pair<std::string, std::string>>;

/// The metadata that is written with an upload.
struct VNCloudStorageMetadataChange {
    std::string ToString() const;

    std::optional<std::string> ContentType;
    std::optional<std::string> CacheControl;
    std::optional<std::string> ContentEncoding;
    std::optional<std::string> ContentLanguage;
    std::optional<CloudCustomMetadata> CustomMetadata;
};

/// The metadata of a stored file.
struct VNCloudStorageMetadata {
    std::string ToString() const;

    std::string Name;
    std::string ContentType;
    std::string DownloadUrl;
    std::int64_t SizeBytes = 0;
    std::optional<CloudCustomMetadata> CustomMetadata;
};

/// The files of the signed-in game user in the cloud. Its tasks fail with VNException.
class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;

    virtual Task<> UploadFile(std::string filePath, std::string uploadData,
                              VNCloudStorageMetadataChange customFileMetadata) = 0;
    /// Fails with FILE_NOT_FOUND when nothing is stored there.
    virtual Task<std::string> DownloadFile(std::string filePath, std::int64_t maxAllowedFileSize) = 0;
};

} // namespace VNCore
