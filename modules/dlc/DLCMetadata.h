#pragma once

#include "modules/ModuleNamespaces.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VNCore::DLC {

/// Describes one version of a piece of content.
struct DLCMetadata {
    static constexpr auto METADATA_EXTENSION = ".json";

    static void Members(auto& self, auto member)
    {
        member("dlc_name", self.DlcName);
        member("url", self.Url);
        member("content_type", self.ContentType);
        member("content_id", self.ContentId);
        member("dlc_size", self.DlcSize);
        member("raw_size", self.RawSize);
        member("integrity", self.Integrity);
        member("integrity_algorithm", self.IntegrityAlgorithm);
    }

    /// A name becomes a file's, so it must not be able to lead into another folder.
    static bool IsValidName(std::string_view name);

    bool IsInvalid() const { return ContentInfoIsInvalid() || DlcInfoIsInvalid() || IntegrityInfoIsInvalid(); }
    bool ContentInfoIsInvalid() const { return ContentId.empty() || ContentType.empty() || RawSize <= 0; }
    bool DlcInfoIsInvalid() const { return DlcSize <= 0 || !IsValidName(DlcName); }
    bool IntegrityInfoIsInvalid() const { return Integrity.empty() || IntegrityAlgorithm.empty() || Url.empty(); }

    /// None unless Integrity is an unsigned 32-bit number.
    std::optional<std::uint32_t> Crc() const;

    /// These write and delete the record's file in the cache, and throw when they cannot.
    void PersistInDataPath() const;
    void DeleteFromDataPath() const;

    std::string ToString() const;

    std::string DlcName;
    /// An address, or for packed content a path below the local content folder.
    std::string Url;
    std::string ContentType;
    /// The version, which is the bundle's key in the engine's cache.
    std::string ContentId;
    std::int64_t DlcSize = 0;
    /// In kilobytes.
    std::int64_t RawSize = 0;
    std::string Integrity;
    std::string IntegrityAlgorithm;
};

} // namespace VNCore::DLC
