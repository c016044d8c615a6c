/*
 * Loads bundles from files or servers as coroutines that report failures in a BundleResult.
 * Download runs Fetch, which first tries Load on the cached copy and, when that yields no bundle,
 * sends the request and hands the answer to Keep to be checked, stored and opened. The coroutine
 * and the BundleCall given to the caller share one Transfer, through which the caller follows
 * progress and can abort the download. A version has to pass IsVersion before it becomes part of a
 * cache path.
 */
#include "engine/bundles/Bundles.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/flow/Waits.h"

#include <zlib.h>

#include <algorithm>

namespace Engine {

struct BundleCall::Transfer {
    HttpCall download;
    float progress = 0;
};

namespace {

namespace fs = std::filesystem;
using SharedTransfer = std::shared_ptr<BundleCall::Transfer>;

constexpr std::size_t BytesPerFrame = 4 * 1024 * 1024;
/// A bundle is held in memory while it is used; no bundle of ours comes near this.
constexpr std::uintmax_t LargestBundle = std::uintmax_t(512) << 20;
constexpr std::size_t VersionDigits = 32;
constexpr auto WrongCrc = "The bundle's CRC does not match";

// Passing the previous result as soFar continues the checksum, so a file read in chunks gives the
// same value as one call over all its bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t soFar = 0)
{
    return std::uint32_t(crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

fs::path CacheFile(std::string_view version)
{
    return Device::DataFolder() / "BundleCache" / (std::string(version) + ".rcc");
}

BundleResult Open(std::string bytes, BundleCall::Transfer& transfer)
{
    auto bundle = Bundle::Open(std::move(bytes));
    if (!bundle)
        return {.error = "The file is not a bundle"};

    transfer.progress = 1;
    return {.bundle = std::move(bundle)};
}

Task<BundleResult> Load(fs::path path, std::optional<std::uint32_t> crc, SharedTransfer transfer)
{
    // Waiting a frame before touching the file keeps the call from being done at once, even when
    // the file is missing.
    co_await NextFrame();
    std::uint32_t found = 0;
    std::string bytes;
    bool isRead = true;
    try {
        // The bundle is used from the bytes that are verified, as the file at the name may change meanwhile.
        const Files::Input file(path);
        if (file.Size() > LargestBundle)
            co_return {.error = "The bundle is too large"};
        // One chunk per frame spreads the work of a large file: 10 MiB in full chunks takes three
        // reads, with progress at 0.4, 0.8 and 1. An empty chunk ends the loop when the file
        // yields less than its stated size.
        while (bytes.size() < file.Size()) {
            const std::string chunk = file.ReadAt(bytes.size(), BytesPerFrame);
            if (chunk.empty())
                break;
            found = Crc32(chunk, found);
            bytes += chunk;
            transfer->progress = float(bytes.size()) / float(file.Size());
            co_await NextFrame();
        }
    } catch (const Files::Unusable&) {
        isRead = false;
    }
    if (!isRead)
        co_return {.error = "The bundle cannot be read"};
    // Without a given CRC, only Bundle::Open judges the bytes.
    if (crc && found != *crc)
        co_return {.error = WrongCrc};
    co_return Open(std::move(bytes), *transfer);
}

BundleResult Keep(const HttpResponse& response, const std::string& version, std::uint32_t crc,
                  BundleCall::Transfer& transfer)
{
    if (!response.error.empty())
        return {.error = response.error};
    // The check comes before the write, so an answer with the wrong bytes never reaches the cache.
    if (Crc32(response.body) != crc)
        return {.error = WrongCrc};

    try {
        Files::Write(CacheFile(version), response.body);
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }

    // A matching CRC does not prove that the bytes form a bundle. If they do not open, the file
    // just written is removed again, or each later Download would read it in vain.
    BundleResult result = Open(response.body, transfer);
    if (!result.bundle)
        Bundles::Evict(version);
    return result;
}

Task<BundleResult> Fetch(HttpRequest request, std::string version, std::uint32_t crc, SharedTransfer transfer)
{
    if (!Bundles::IsVersion(version)) {
        co_await NextFrame();
        co_return {.error = "The bundle's version is not a hash"};
    }
    // A missing, unreadable or damaged cached copy is no error for the caller: its message is
    // dropped and the download follows.
    if (const BundleResult cached = co_await Load(CacheFile(version), crc, transfer); cached.bundle)
        co_return cached;

    // The attempt on the cache may already have moved the progress.
    transfer->progress = 0;
    transfer->download = Http::Send(std::move(request));
    while (transfer->download.IsRunning()) {
        transfer->progress = transfer->download.Progress();
        co_await NextFrame();
    }

    const HttpResponse response = transfer->download.Result();
    BundleResult result = Keep(response, version, crc, *transfer);
    // Set on whatever Keep returns, so a refused answer carries its status too, while a bundle
    // from the cache keeps 0.
    result.status = response.status;
    co_return result;
}

} // namespace

BundleCall::BundleCall(Task<BundleResult> result, std::shared_ptr<Transfer> running)
    : Task(std::move(result)), transfer(std::move(running))
{
}

void BundleCall::Abort() const
{
    transfer->download.Abort();
}

float BundleCall::Progress() const
{
    return transfer->progress;
}

std::int64_t BundleCall::DownloadedBytes() const
{
    return transfer->download.DownloadedBytes();
}

BundleCall Bundles::LoadFromFile(fs::path file, std::optional<std::uint32_t> crc)
{
    const auto transfer = std::make_shared<BundleCall::Transfer>();
    return {Load(std::move(file), crc, transfer), transfer};
}

// Only hexadecimal digits pass, so a version cannot hold a separator that would lead CacheFile out
// of the cache folder.
bool Bundles::IsVersion(std::string_view text)
{
    return text.size() == VersionDigits && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

BundleCall Bundles::Download(HttpRequest request, std::string version, std::uint32_t crc)
{
    const auto transfer = std::make_shared<BundleCall::Transfer>();
    return {Fetch(std::move(request), std::move(version), crc, transfer), transfer};
}

void Bundles::Evict(std::string_view version)
{
    if (!IsVersion(version))
        return;
    try {
        Files::Remove(CacheFile(version));
    } catch (const std::exception&) {
        // A bundle left behind only wastes space, and is fetched anew when it is wanted.
    }
}

} // namespace Engine
