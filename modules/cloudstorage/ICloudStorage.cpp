/*
 * Renders the metadata structs as one-line text, with a shared helper for the custom entries.
 */
#include "modules/cloudstorage/ICloudStorage.h"

#include "framework/text/Format.h"

namespace VNCore {

static std::string TextOf(const std::optional<CloudCustomMetadata>& metadata)
{
    // Absent metadata gives an empty text, whereas a present but empty list gives "{}".
    if (!metadata)
        return {};

    std::vector<std::string> entries;
    for (const auto& [name, value] : *metadata)
        entries.push_back(name + '=' + value);
    // Doubled braces print literal ones around the joined entries: a=1 and b=2 become "{a=1,
    // b=2}".
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

std::string VNCloudStorageMetadataChange::ToString() const
{
    return FormatInvariant("[VNCloudStorageMetadataChange: contentType={0}, cacheControl={1}, contentEncoding={2}, "
                           "contentLanguage={3}, customMetadata={4}]",
                           ContentType, CacheControl, ContentEncoding, ContentLanguage, TextOf(CustomMetadata));
}

std::string VNCloudStorageMetadata::ToString() const
{
    return fmt::format(
        "[VNCloudStorageMetadata: name={}, contentType={}, downloadUrl={}, sizeBytes={}, customMetadata={}]", Name,
        ContentType, DownloadUrl, SizeBytes, TextOf(CustomMetadata));
}

} // namespace VNCore
