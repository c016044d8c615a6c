/*
 * Implements the helpers that are not templates: string guards and comparisons, log forwarding and
 * path arithmetic. The path checks work on the text of the paths through Relative, so the files
 * need not exist and symbolic links are not followed.
 */
#include "framework/utilities/Extensions.h"

namespace VNCore::Extensions {

namespace fs = std::filesystem;

// Both sides are made absolute against the working directory and freed of "." and ".." first.
// "/data/a/../b" relative to "/data" gives "b". The result is empty when no relative path exists,
// as between different drives.
static fs::path Relative(const fs::path& path, const fs::path& directory)
{
    return fs::absolute(path).lexically_normal().lexically_relative(fs::absolute(directory).lexically_normal());
}

void ThrowIfNullOrEmpty(std::string_view argument, const std::string& argumentName)
{
    if (argument.empty())
        throw ArgumentException("String null or empty: " + argumentName);
}

std::string WithErrorCode(VNStatusCode errorCode, std::string_view message)
{
    const std::string code = errorCode == VNStatusCode::UNDEFINED ? "" : FormatInvariant("Error: {0}.", errorCode);
    return fmt::format("{} {}", code, message);
}

void LogColor(const LogSource& source, std::string_view message, std::string_view hexColor, SourceTypes srcType)
{
    VNDebug::LogColor(message, hexColor, source.name, srcType);
}

bool EqualsOrdinal(std::string_view first, std::string_view second)
{
    return first == second;
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second)
{
    // Qt reads both views as UTF-8, so letters beyond ASCII are folded too.
    return QAnyStringView::compare(first, second, Qt::CaseInsensitive) == 0;
}

std::string RemoveInvalidFileNameCharacters(std::string fileName)
{
    std::erase_if(fileName, [](char character) { return character == '/' || character == '\0'; });
    return fileName;
}

bool IsUnderDirectory(const fs::path& filePath, const fs::path& directoryPath)
{
    if (filePath.empty())
        throw ArgumentNullException("filePath");
    const fs::path relative = Relative(filePath, directoryPath);
    // "/data/ab" is not under "/data/a", since the relative path is "../ab" and starts with the
    // component "..". A folder named "..x" is no such component and passes.
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

fs::path MakeRelativeTo(const fs::path& originalFilePath, const fs::path& parentDirectory)
{
    if (!IsUnderDirectory(originalFilePath, parentDirectory))
        throw ArgumentException("File path must be under parent directory to be made relative", "originalFilePath");
    return Relative(originalFilePath, parentDirectory);
}

fs::path EnsureAbsolute(const fs::path& relativeFilePath, const fs::path& defaultParentDirectory)
{
    if (relativeFilePath.empty())
        throw ArgumentNullException("relativeFilePath");
    if (defaultParentDirectory.empty())
        throw ArgumentNullException("parentDirectory");
    // An absolute right side replaces the left one, so a path that is already absolute comes back
    // unchanged.
    return defaultParentDirectory / relativeFilePath;
}

} // namespace VNCore::Extensions
