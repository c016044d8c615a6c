#pragma once

#include "engine/bundles/Bundle.h"
#include "engine/net/Http.h"

#include <cstdint>

namespace Engine {

struct BundleResult {
    /// Null after an error.
    std::shared_ptr<Bundle> bundle;
    std::string error;
    /// The HTTP status; 0 when no server answered or none was asked.
    int status = 0;
};

/// A bundle on its way. It never fails and is never done at once: every outcome is a result.
class BundleCall : public Task<BundleResult> {
public:
    struct Transfer;

    BundleCall(Task<BundleResult> result, std::shared_ptr<Transfer> running);

    /// Ends the download, if there is one.
    void Abort() const;
    /// From 0 to 1; after an error it stays where it was.
    float Progress() const;
    std::int64_t DownloadedBytes() const;

private:
    std::shared_ptr<Transfer> transfer;
};

/// Loads bundles from files and, through a cache in the data folder, from servers.
namespace Bundles {

/// A file whose CRC-32 differs from the given one is refused.
BundleCall LoadFromFile(std::filesystem::path file, std::optional<std::uint32_t> crc);

/// A version is a 128-bit hash as 32 hexadecimal digits.
bool IsVersion(std::string_view text);

/// Sends the request only when the cache has no sound copy of that version. Nothing unsound stays in the cache.
BundleCall Download(HttpRequest request, std::string version, std::uint32_t crc);

/// Removes a version from the cache. A loaded copy stays usable.
void Evict(std::string_view version);

} // namespace Bundles
} // namespace Engine
