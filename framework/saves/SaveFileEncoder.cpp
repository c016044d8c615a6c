#include "framework/saves/SaveFileEncoder.h"

#include "framework/storage/ObjectJson.h"
#include "framework/utilities/Extensions.h"

#include <fstream>

namespace VNCore {
namespace {

namespace fs = std::filesystem;

/// The text up to the brace that closes the first one; empty when none does.
std::string_view LeadingObject(std::string_view text)
{
    bool isInString = false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            isInString = !isInString;
        else if (isInString)
            i += text[i] == '\\' ? 1 : 0;
        else if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return text.substr(0, i + 1);
    }
    return {};
}

SaveFileHeader ReadHeader(std::string_view text)
{
    try {
        return FromJson<SaveFileHeader>(ReadObjectJson(text));
    } catch (const FormatException& error) {
        throw FormatException(fmt::format("The header is not in a valid json format: {}", error.what()));
    }
}

std::uint64_t TotalSize(const SaveFileHeader& header)
{
    if (header.FileSizes.empty())
        throw FormatException("The header lists no files");

    std::uint64_t total = 0;
    for (const auto& [path, size] : header.FileSizes) {
        if (size < 0)
            throw FormatException("The header gives a file a negative size");
        total += std::uint64_t(size);
    }
    return total;
}

bool AreListsConsistent(const SaveFile& save)
{
    const SaveFileHeader& header = save.Header;
    const auto isListed = [&](const auto& file) {
        const auto& [path, bytes] = file;
        return std::ranges::count(header.FilesOrder, path) == 1 && header.FileSizes.contains(path) &&
               std::cmp_equal(header.FileSizes.at(path), bytes.size());
    };
    return header.FilesOrder.size() == save.FilesInSave.size() && header.FileSizes.size() == save.FilesInSave.size() &&
           std::ranges::all_of(save.FilesInSave, isListed);
}

template <class Rename>
void RenameFiles(SaveFile& save, Rename rename)
{
    auto files = std::exchange(save.FilesInSave, {});
    save.Header.FileSizes.clear();
    for (std::string& path : save.Header.FilesOrder) {
        std::string& bytes = files.at(path);
        path = rename(path);
        save.Header.FileSizes[path] = int(bytes.size());
        if (!save.FilesInSave.emplace(path, std::move(bytes)).second)
            throw FormatException("Inconsistent files in lists");
    }
}

} // namespace

void SaveFileEncoder::Validate(const SaveFile& save) const
{
    if (save.FilesInSave.empty())
        throw ArgumentException("Cannot create a save with no files");
    if (save.Header.CloudSaveID.empty())
        throw ArgumentException("Save file must have a CloudSaveId");
    if (!AreListsConsistent(save))
        throw ArgumentException("Inconsistent files lists");
    for (const std::string& path : save.Header.FilesOrder) {
        if (!Extensions::IsUnderDirectory(root / path, root))
            throw ArgumentException("All file paths must be under application directory: " + root.string());
    }
    if (save.Header.GameEngine.empty())
        throw ArgumentException("Engine provided is null");
}

std::string SaveFileEncoder::Encode(SaveFile& saveFile) const
{
    Validate(saveFile);
    saveFile.Header.ArchiveFixtureVersion = ARCHIVE_ENCODE_VERSION;
    RenameFiles(saveFile, [&](const std::string& path) { return Extensions::MakeRelativeTo(root / path, root); });

    Json header = ToJson(saveFile.Header);
    // The sizes are written in the order of the files.
    header["sizes"].clear();
    for (const std::string& path : saveFile.Header.FilesOrder)
        header["sizes"][path] = saveFile.Header.FileSizes.at(path);

    std::string archive = WriteObjectJson(header);
    archive.reserve(archive.size() + TotalSize(saveFile.Header));
    for (const std::string& path : saveFile.Header.FilesOrder)
        archive += saveFile.FilesInSave.at(path);
    return archive;
}

SaveFile SaveFileEncoder::Decode(std::string_view saveFileContents) const
{
    const std::string_view headerText = LeadingObject(saveFileContents);
    SaveFile save{.Header = ReadHeader(headerText)};

    // The files are found from the end, so padding after the header does no harm.
    const std::uint64_t total = TotalSize(save.Header);
    if (total > saveFileContents.size() - headerText.size())
        throw FormatException("Save file ended unexpectedly");
    if (save.Header.FilesOrder.size() != save.Header.FileSizes.size())
        throw FormatException("Inconsistent sizes in file lists");

    std::string_view rest = saveFileContents.substr(saveFileContents.size() - total);
    for (const std::string& path : save.Header.FilesOrder) {
        if (!save.Header.FileSizes.contains(path) || save.FilesInSave.contains(path))
            throw FormatException("Inconsistent files in lists");
        const auto size = std::size_t(save.Header.FileSizes.at(path));
        save.FilesInSave.emplace(path, rest.substr(0, size));
        rest.remove_prefix(size);
    }

    RenameFiles(save, [this](const std::string& path) { return PathInsideRoot(path); });
    return save;
}

std::string ReadArchive(const std::filesystem::path& file)
{
    // Opening a pipe waits for a writer, and a device may never end.
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        throw FormatException("A save archive must be a regular file");

    std::ifstream input(file, std::ios::binary);
    const auto length = std::uint64_t(fs::file_size(file));
    // The parser stops at the brace that closes the header, or at the first byte that cannot be JSON.
    try {
        Json ignored;
        input >> ignored;
    } catch (const Json::exception& failure) {
        throw FormatException(fmt::format("The header is not in a valid json format: {}", failure.what()));
    }
    const auto headerLength = std::uint64_t(input.tellg());

    std::string archive(headerLength, '\0');
    input.seekg(0).read(archive.data(), std::streamsize(headerLength));
    const std::uint64_t total = TotalSize(ReadHeader(archive));
    if (total > length - headerLength)
        throw FormatException("Save file ended unexpectedly");

    archive.resize(headerLength + total);
    input.seekg(std::streamoff(length - total)).read(archive.data() + headerLength, std::streamsize(total));
    if (!input)
        throw FormatException("Cannot read " + file.string());
    return archive;
}

std::string SaveFileEncoder::PathInsideRoot(const std::string& storedPath) const
{
    const fs::path path = (root / storedPath).lexically_normal();
    // Links are followed, since one inside the folder may lead out of it.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error || storedPath.find('\0') != std::string::npos || !path.has_filename() ||
        !Extensions::IsUnderDirectory(path, root) || !Extensions::IsUnderDirectory(target, fs::weakly_canonical(root)))
        throw FormatException("The archive names a file outside the application directory");
    return path;
}

} // namespace VNCore
