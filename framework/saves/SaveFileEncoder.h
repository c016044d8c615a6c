#pragma once

#include "engine/device/Device.h"
#include "framework/saves/SaveFile.h"

#include <filesystem>

namespace VNCore {

/// The header of an archive kept in a file, read without the files. Throws std::runtime_error for anything but a
/// regular file, and FormatException for a header that cannot be decoded or whose files the archive cannot hold.
SaveFileHeader ReadArchiveHeader(const std::filesystem::path& file);
/// An archive kept in a file, read as far as its header accounts for it: the header, and from the end as many bytes as
/// its sizes add up to, which decode as the whole file does. Throws as ReadArchiveHeader does.
std::string ReadArchive(const std::filesystem::path& file);

/// Turns a save into the bytes of an archive and back.
class ISaveFileEncoder {
public:
    virtual ~ISaveFileEncoder() = default;

    /// Leaves the save as the archive has it, with relative paths. Throws ArgumentException for an unsound save.
    virtual std::string Encode(SaveFile& saveFile) const = 0;
    /// Throws FormatException for a damaged archive, and for one that names a file outside the data folder.
    virtual SaveFile Decode(std::string_view saveFileContents) const = 0;
};

/// The archive is the header as compact JSON, followed by the files back to back.
class SaveFileEncoder final : public ISaveFileEncoder {
public:
    static constexpr int ARCHIVE_ENCODE_VERSION = 2;
    /// Far above what a save holds, so that a damaged archive is refused before it costs time or memory.
    static constexpr std::size_t LARGEST_HEADER = 4 << 20;
    static constexpr std::size_t MOST_FILES = 1024;

    explicit SaveFileEncoder(std::filesystem::path filesRoot = Device::DataFolder()) : root(std::move(filesRoot)) {}

    std::string Encode(SaveFile& saveFile) const override;
    SaveFile Decode(std::string_view saveFileContents) const override;

private:
    void Validate(const SaveFile& save) const;
    std::string PathInsideRoot(const std::string& storedPath) const;

    std::filesystem::path root;
};

} // namespace VNCore
