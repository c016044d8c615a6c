/*
 * Stores and fetches files over HTTP as the signed-in user. PutBytes and GetBytes only shape a
 * request; Persevere adds the user's token, sends it and repeats it while the failure may pass and
 * time remains. Failed answers and a failed token both reach the caller as StorageException.
 */
#include "platform/storage/LocalCloudStorage.h"

#include "engine/device/Settings.h"
#include "platform/identity/IdentitySdk.h"

namespace Platform {

namespace {

constexpr double TimeoutSeconds = 30;
constexpr int NotFound = 404;
constexpr int TooManyRequests = 429;
constexpr int FirstServerError = 500;

HttpRequest RequestFor(std::string method, std::string_view path)
{
    return {.method = std::move(method),
            .url = Settings::Host("cloudStorage") + "/files/" + Http::Escape(path),
            .timeout = TimeoutSeconds};
}

// The content type is missing here because PutBytes sends it as a header of its own. Custom
// entries sit under "custom", so one named "cacheControl" cannot replace the real field; of two
// with the same name the later wins.
std::string Describe(const StorageMetadata& metadata)
{
    Json json{{"custom", Json::object()}};
    for (const auto& [name, value] : metadata.custom)
        json["custom"][name] = value;
    for (const auto& [name, value] : {std::pair{"cacheControl", metadata.cacheControl},
                                      {"contentEncoding", metadata.contentEncoding},
                                      {"contentLanguage", metadata.contentLanguage}}) {
        if (value)
            json[name] = *value;
    }
    return ToText(json);
}

// Turns whatever the identity service throws into a StorageException, the one failure that callers
// of the storage expect.
Task<std::string> UserToken()
{
    try {
        co_return co_await Sdk<IdentitySdk>().DefaultApp()->IdToken();
    } catch (const std::exception& error) {
        throw StorageException(error.what(), StorageException::Unknown);
    }
}

// Other statuses, such as 403, would only be answered the same way again, so they end the attempts
// at once.
bool MayPass(const HttpResponse& failure)
{
    return (failure.IsNetworkError() && !failure.isRefused) || failure.status == TooManyRequests ||
           failure.status >= FirstServerError;
}

} // namespace

Task<> LocalCloudStorage::PutBytes(std::string path, std::string bytes, StorageMetadata metadata)
{
    HttpRequest request = RequestFor("PUT", path);
    request.body = std::move(bytes);
    request.headers = {{"Content-Type", metadata.contentType.value_or("application/octet-stream")},
                       {"X-Storage-Metadata", Http::Escape(Describe(metadata))}};
    co_await Persevere(std::move(request), retryTimes.upload);
}

Task<std::string> LocalCloudStorage::GetBytes(std::string path, std::int64_t maxSize)
{
    HttpRequest request = RequestFor("GET", path);
    request.largestAnswer = maxSize;
    co_return co_await Persevere(std::move(request), retryTimes.download);
}

Task<std::string> LocalCloudStorage::Persevere(HttpRequest request, TimeSpan retryTime)
{
    // Counted from before the token is fetched, so a slow sign-in uses up retry time too. It
    // limits when an attempt may start, not when it ends.
    const double deadline = Time::Unscaled() + std::chrono::duration<double>(retryTime).count();
    const std::string token = co_await UserToken();
    request.headers.emplace_back("X-Vendrel-Game-User-Id-Token", token);

    // The pause doubles after each failure. With one minute and instant failures, attempts start
    // at 0, 1, 3, 7, 15 and 31 seconds; the next pause of 32 would end at 63, past the deadline,
    // so the sixth failure is thrown without waiting.
    for (double pause = 1;; pause *= 2) {
        const HttpResponse response = co_await Http::Send(request);
        if (response.IsSuccess())
            co_return response.body;
        if (response.status == NotFound)
            throw StorageException("There is no file at that path.", StorageException::ObjectNotFound);
        if (response.isTooLarge)
            throw StorageException("The file is larger than allowed.", StorageException::Unknown);
        if (!MayPass(response) || Time::Unscaled() + pause > deadline)
            throw StorageException("The storage service failed: " + response.error, StorageException::Unknown);
        co_await RealSeconds(pause);
    }
}

} // namespace Platform
