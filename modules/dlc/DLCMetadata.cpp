/*
 * Ties a metadata record to its file in the cache and reads its checksum from text. Writing and
 * deleting derive the path from the record's own name through one helper, which throws on an unfit
 * name before a file is touched.
 */
#include "modules/dlc/DLCMetadata.h"

#include "engine/device/Files.h"
#include "framework/storage/VNDatabase.h"
#include "framework/storage/VNObjectSerializer.h"

#include <charconv>

namespace VNCore::DLC {

static std::filesystem::path CacheFileOf(const DLCMetadata& metadata)
{
    if (!DLCMetadata::IsValidName(metadata.DlcName))
        throw ArgumentException("The content's name is not a file name");
    return VNFile::GetPersistentFilePath(metadata.DlcName + DLCMetadata::METADATA_EXTENSION);
}

bool DLCMetadata::IsValidName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the null character in the set; as a plain C string the set would end
    // before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

std::optional<std::uint32_t> DLCMetadata::Crc() const
{
    std::uint32_t crc = 0;
    const char* end = Integrity.data() + Integrity.size();
    const auto [stop, error] = std::from_chars(Integrity.data(), end, crc);
    // Parsing must consume the whole text: 12ab stops at the a and is refused, as are an empty
    // text and 4294967296, which overflows 32 bits.
    return error == std::errc() && stop == end ? std::optional(crc) : std::nullopt;
}

void DLCMetadata::PersistInDataPath() const
{
    Files::Write(CacheFileOf(*this), IVNObjectSerializer::SerializeToJson(*this));
}

void DLCMetadata::DeleteFromDataPath() const
{
    Files::Remove(CacheFileOf(*this));
}

std::string DLCMetadata::ToString() const
{
    return fmt::format("[DLCMetadata: dlc_name={}, url={}, content_type={}, content_id={}, dlc_size={}, raw_size={}, "
                       "integrity={}, integrity_algorithm={}]",
                       DlcName, Url, ContentType, ContentId, DlcSize, RawSize, Integrity, IntegrityAlgorithm);
}

} // namespace VNCore::DLC
