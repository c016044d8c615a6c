/*
 * Uploads and downloads files through the platform's storage SDK and turns its failures into the
 * module's own exceptions. Both transfers first require a game user, then wait for the SDK's task
 * inside a try block. Failures that get a status code pass through Fail, which logs and throws in
 * one step. The retry times are set on the SDK service when the object is constructed.
 */
#include "modules/cloudstorage/FirebaseCloudStorage.h"

#include "framework/utilities/Extensions.h"
#include "platform/storage/CloudStorageSdk.h"

namespace VNCore {

namespace {

using Platform::StorageException;

constexpr auto NO_USER_LOGGED = "There is no user logged in.";
constexpr auto DOWNLOAD_SUCCESSFUL = "Download of the file {0} was successful.";

Platform::CloudStorageSdk& Service()
{
    return Platform::Sdk<Platform::CloudStorageSdk>();
}

// Only a download tells these cases apart. A missing object gets its own code, so a caller can
// take it as "nothing stored yet" rather than as an error.
VNStatusCode StatusOf(const StorageException& error)
{
    switch (error.ErrorCode()) {
    case StorageException::Cancelled:
        return VNStatusCode::OPERATION_CANCELLED;
    case StorageException::ObjectNotFound:
        return VNStatusCode::FILE_NOT_FOUND;
    default:
        return VNStatusCode::ERROR_OPERATION;
    }
}

// Missing custom metadata becomes an empty list, while the other fields are passed on as they are,
// set or not.
Platform::StorageMetadata ForService(const VNCloudStorageMetadataChange& change)
{
    return {change.ContentType, change.CacheControl, change.ContentEncoding, change.ContentLanguage,
            change.CustomMetadata.value_or(CloudCustomMetadata())};
}

} // namespace

FirebaseCloudStorage::FirebaseCloudStorage(std::shared_ptr<IAuthProvider> auth,
                                           const std::optional<ICloudStorageCustomParams>& custom)
    : authProvider(std::move(auth))
{
    if (custom)
        Service().SetRetryTimes(
            {custom->MaxDownloadRetryTime, custom->MaxUploadRetryTime, custom->MaxOperationRetryTime});
}

Task<> FirebaseCloudStorage::UploadFile(std::string filePath, std::string uploadData,
                                        VNCloudStorageMetadataChange customFileMetadata)
{
    // Runs before the SDK is touched, so no request leaves without a game user. As this is a
    // coroutine, the exception reaches the caller through the task.
    RequireGameUser();
    try {
        co_await Extensions::ToPromise(
            Service().PutBytes(filePath, std::move(uploadData), ForService(customFileMetadata)));
    } catch (const std::exception& error) {
        // The path and the SDK's text go into the message, because every upload failure gets the
        // same code, even a cancelled one.
        Fail(fmt::format("Failed to update the file {} through bytes. Error: {}", filePath, error.what()),
             VNStatusCode::ERROR_OPERATION);
    }
}

Task<std::string> FirebaseCloudStorage::DownloadFile(std::string filePath, std::int64_t maxAllowedFileSize)
{
    RequireGameUser();
    try {
        std::string bytes = co_await Extensions::ToPromise(Service().GetBytes(filePath, maxAllowedFileSize));
        Extensions::Log(this, DOWNLOAD_SUCCESSFUL, filePath);
        co_return bytes;
    } catch (const StorageException& error) {
        // What Fail throws here skips the handler below, since handlers of the same try block do
        // not catch each other's exceptions. The error is therefore logged once.
        Fail(error.what(), StatusOf(error));
    } catch (const std::exception& error) {
        Extensions::LogError(this, error.what());
        throw;
    }
}

void FirebaseCloudStorage::RequireGameUser() const
{
    // An empty id is how the provider's answer is read as "nobody signed in".
    if (authProvider->GetGameUserId().empty())
        Fail(NO_USER_LOGGED, VNStatusCode::ERROR_OPERATION);
}

void FirebaseCloudStorage::Fail(const std::string& message, VNStatusCode code) const
{
    Extensions::LogError(this, message);
    throw VNException(message, code);
}

std::shared_ptr<ICloudStorage>
CloudStorageFactory::Create(std::shared_ptr<IAuthProvider> authProvider,
                            const std::optional<ICloudStorageCustomParams>& cloudStorageCustomParams)
{
    return std::make_shared<FirebaseCloudStorage>(std::move(authProvider), cloudStorageCustomParams);
}

} // namespace VNCore
