/*
 * Writes a save as one JSON object followed by the bytes of its files, and reads it back with
 * distrust of each number and path in it. Encoding validates the save, makes its paths relative to
 * the root and appends the files in header order. Decoding finds the end of the header by counting
 * braces, parses it, checks its sizes against the bytes that remain, and only then cuts out the
 * files and makes their paths absolute. Reading from disk goes through the same header checks, so
 * a later decode meets the same limits.
 */
#include "framework/saves/SaveFileEncoder.h"

#include "engine/device/Files.h"
#include "framework/storage/ObjectJson.h"
#include "framework/utilities/Extensions.h"

namespace VNCore {
namespace {

namespace fs = std::filesystem;

/// A header names each file twice, in its order and among its sizes, beside a few members of its own.
constexpr std::size_t MostSeparators = 2 * SaveFileEncoder::MOST_FILES + 16;

/// The text up to the brace that closes the first one. What is wrong is told without quoting the text, which may hold
/// anything that the game keeps.
std::string_view LeadingObject(std::string_view contents)
{
    // The result is a view into the caller's text, so that text must outlive it.
    const std::string_view text = contents.substr(0, SaveFileEncoder::LARGEST_HEADER);
    bool isInString = false;
    int depth = 0;
    std::size_t separators = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Braces and commas inside strings do not count, and the character after a backslash is
        // skipped. In the value "\"}" the escaped quote leaves the string open, so the brace after
        // it does not close the header.
        if (text[i] == '"')
            isInString = !isInString;
        else if (isInString)
            i += text[i] == '\\' ? 1 : 0;
        else if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return text.substr(0, i + 1);
        // Counted before the header is parsed, which takes far longer for each member.
        else if (text[i] == ',' && ++separators > MostSeparators)
            throw FormatException(fmt::format("The header lists more than {} files", SaveFileEncoder::MOST_FILES));
    }
    if (text.size() == SaveFileEncoder::LARGEST_HEADER)
        throw FormatException(fmt::format("The header is longer than {} bytes", SaveFileEncoder::LARGEST_HEADER));
    throw FormatException(fmt::format("The header is not in a valid json format: its {} bytes end {}", text.size(),
                                      isInString ? "inside a string" : "before its closing brace"));
}

// The sum is 64 bits wide so that large sizes cannot wrap. Two sizes of 2147483647 and one of 3
// give 4294967297, which 32 bits would turn into 1.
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

/// A header whose files the contents of this many bytes after it can hold.
SaveFileHeader ReadHeader(std::string_view text, std::uint64_t rest)
{
    SaveFileHeader header;
    try {
        header = FromJson<SaveFileHeader>(ReadObjectJson(text));
    } catch (const FormatException& error) {
        throw FormatException(fmt::format("The header is not in a valid json format: {}", error.what()));
    }
    if (header.FilesOrder.size() > SaveFileEncoder::MOST_FILES || header.FileSizes.size() > SaveFileEncoder::MOST_FILES)
        throw FormatException(fmt::format("The header lists more than {} files", SaveFileEncoder::MOST_FILES));
    // Only too few bytes are refused. More than the total is allowed and counts as padding between
    // the header and the files.
    if (TotalSize(header) > rest)
        throw FormatException("Save file ended unexpectedly");
    if (header.FilesOrder.size() != header.FileSizes.size())
        throw FormatException("Inconsistent sizes in file lists");
    return header;
}

// The three counts are equal and each file is listed exactly once, so neither list can name a file
// that the save lacks. The comparison of sizes respects the sign, so -1 does not match a huge
// length.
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

// Rebuilds both maps under the new names, in the order of the header. Each listed path must be a
// key of the files, or the lookup throws.
template <class Rename>
void RenameFiles(SaveFile& save, Rename rename)
{
    auto files = std::exchange(save.FilesInSave, {});
    save.Header.FileSizes.clear();
    for (std::string& path : save.Header.FilesOrder) {
        // Looked up before the path is overwritten, as the old name is the key.
        std::string& bytes = files.at(path);
        path = rename(path);
        save.Header.FileSizes[path] = int(bytes.size());
        // Two names may become one: "a" and "./a" both turn into the same path under the root.
        // Without this check one file would silently vanish.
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
        // An absolute path replaces the root when joined to it, while a relative one is placed
        // under it, so both kinds can be checked here.
        if (!Extensions::IsUnderDirectory(root / path, root))
            throw ArgumentException("All file paths must be under application directory: " + root.string());
    }
    if (save.Header.GameEngine.empty())
        throw ArgumentException("Engine provided is null");
}

std::string SaveFileEncoder::Encode(SaveFile& saveFile) const
{
    // Comes before any change, so a refused save keeps its paths and its version.
    Validate(saveFile);
    saveFile.Header.ArchiveFixtureVersion = ARCHIVE_ENCODE_VERSION;
    RenameFiles(saveFile, [&](const std::string& path) { return Extensions::MakeRelativeTo(root / path, root); });

    Json header = ToJson(saveFile.Header);
    // The sizes are written in the order of the files.
    header["sizes"].clear();
    // The map of sizes is sorted by path, so the entries are added again one by one: "z.db" stays
    // before "a/b" when the header lists it first.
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
    SaveFile save{.Header = ReadHeader(headerText, saveFileContents.size() - headerText.size())};

    // The files are found from the end, so padding after the header does no harm.
    const std::uint64_t total = TotalSize(save.Header);

    // Cannot go below zero, since the header was accepted only with a total no larger than the
    // bytes after it.
    std::string_view rest = saveFileContents.substr(saveFileContents.size() - total);
    for (const std::string& path : save.Header.FilesOrder) {
        // With as many sizes as ordered names, a known size for each name and no name twice, the
        // sizes used here add up to the total, and the pieces use up the rest exactly.
        if (!save.Header.FileSizes.contains(path) || save.FilesInSave.contains(path))
            throw FormatException("Inconsistent files in lists");
        const auto size = std::size_t(save.Header.FileSizes.at(path));
        save.FilesInSave.emplace(path, rest.substr(0, size));
        rest.remove_prefix(size);
    }

    RenameFiles(save, [this](const std::string& path) { return PathInsideRoot(path); });
    return save;
}

// Reads no more than the largest header allowed, however big the archive is. The size of the whole
// file still tells whether the listed files can fit.
SaveFileHeader ReadArchiveHeader(const std::filesystem::path& file)
{
    const Files::Input input(file);
    const std::string start = input.ReadAt(0, SaveFileEncoder::LARGEST_HEADER);
    const std::string_view headerText = LeadingObject(start);
    return ReadHeader(headerText, input.Size() - headerText.size());
}

std::string ReadArchive(const std::filesystem::path& file)
{
    const Files::Input input(file);
    std::string archive = input.ReadAt(0, SaveFileEncoder::LARGEST_HEADER);
    const std::size_t headerLength = LeadingObject(archive).size();
    // The first read may have run on into padding or files. They are cut off here, and the files
    // are read again from the end.
    archive.resize(headerLength);
    const std::uint64_t total = TotalSize(ReadHeader(archive, input.Size() - headerLength));

    archive += input.ReadAt(input.Size() - total, std::size_t(total));
    // A read may return fewer bytes than asked for, for example when the file shrinks meanwhile.
    if (archive.size() != headerLength + total)
        throw FormatException("Save file ended unexpectedly");
    return archive;
}

std::string SaveFileEncoder::PathInsideRoot(const std::string& storedPath) const
{
    const fs::path path = (root / storedPath).lexically_normal();
    // Links are followed, since one inside the folder may lead out of it.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    // With the root /data/app, "../app2/x" becomes /data/app2/x and is refused, and so is "a/..",
    // which leaves the folder itself and no file name. The path is checked both as written and
    // with its links resolved.
    if (error || storedPath.find('\0') != std::string::npos || !path.has_filename() ||
        !Extensions::IsUnderDirectory(path, root) || !Extensions::IsUnderDirectory(target, fs::weakly_canonical(root)))
        throw FormatException("The archive names a file outside the application directory");
    return path;
}

} // namespace VNCore
