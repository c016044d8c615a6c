/*
 * Declares the storage that sits on the platform's SDK and checks for a game user through the
 * shared auth provider.
 */
#pragma once

#include "framework/app/VNArguments.h"
#include "modules/cloudstorage/ICloudStorage.h"
#include "modules/identity/IAuthProvider.h"

namespace VNCore {

/// Keeps the files in the platform's storage service.
class FirebaseCloudStorage final : public ICloudStorage, public Owner {
public:
    /// Without custom parameters the service's own retry times stay.
    FirebaseCloudStorage(std::shared_ptr<IAuthProvider> auth, const std::optional<ICloudStorageCustomParams>& custom);

    // The arguments come by value so that the coroutine owns them while it is suspended.
    Task<> UploadFile(std::string filePath, std::string uploadData,
                      VNCloudStorageMetadataChange customFileMetadata) override;
    Task<std::string> DownloadFile(std::string filePath, std::int64_t maxAllowedFileSize) override;

private:
    void RequireGameUser() const;
    // The attribute tells the compiler that a handler ending in this call never falls through, so
    // DownloadFile needs no result there.
    [[noreturn]] void Fail(const std::string& message, VNStatusCode code) const;

    std::shared_ptr<IAuthProvider> authProvider;
};

namespace CloudStorageFactory {
std::shared_ptr<ICloudStorage> Create(std::shared_ptr<IAuthProvider> authProvider,
                                      const std::optional<ICloudStorageCustomParams>& cloudStorageCustomParams);
}

} // namespace VNCore
