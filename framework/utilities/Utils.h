#pragma once

#include "framework/VNCore.h"
#include "framework/text/EnumNames.h"

#include <QVector2D>

#include <filesystem>
#include <functional>
#include <span>

namespace VNCore {

enum class BaseFolder { StreamingAssets, PersistentDataPath, DataPath };

/// Small services that several modules need. File operations throw std::runtime_error when they fail.
namespace Utils {

inline constexpr int INTERNET_CONNECTION_TIMEOUT_IN_MS = 5000;

/// Asks a public server, at most once a second; a call in between shares the last answer. It never fails.
Task<bool> CheckInternetConnection();

/// The app's bundle identifier and version, from the settings under "app".
std::string AppIdentifier();
std::string AppVersion();
/// The device's id, the local time and ten random characters: an id for transactions, saves and requests.
std::string GenerateUniqueString();

bool IsDevelopmentBuild();
/// The engine has no editor, so game code always runs as on a device.
inline constexpr bool IsKestrelEditor = false;
/// True for logic that runs without an application, and so without scenes.
bool IsRunningUnitTests();
/// 0 unless the device is an iPhone.
int GetiOSVersion();

/// Half of what the orthographic main camera sees, and its corners, in world units.
QVector2D GetCameraExtents();
QVector2D GetCameraBoundsMin();
QVector2D GetCameraBoundsMax();

/// Where each kind of device keeps the files that ship with the app.
std::string AndroidStreamingAssets();
std::string IosStreamingAssets();
std::string DefaultStreamingAssets();
std::filesystem::path TranslateBaseFolder(BaseFolder baseFolder);

/// Joins with exactly one separator.
std::string MergePath(std::string_view path1, std::string_view path2);
/// A rooted part replaces what stands before it.
std::filesystem::path CombinePath(std::initializer_list<std::filesystem::path> paths);
std::string GetParentFolder(std::string_view folderPath);
/// The path from its segment "Assets" on, with a separator after each segment; empty when it has none.
std::string GetPathRelativeToAssets(std::string_view fullPath);
void CreateFolderStructure(const std::filesystem::path& folderPath);

std::string ReadTextFile(const std::string& relativePath, BaseFolder baseFolder = BaseFolder::PersistentDataPath);
/// Copies the file from the fallback folder first when the cached folder lacks it.
std::string ReadCachedTextFile(const std::string& relativePath,
                               BaseFolder fallbackPath = BaseFolder::PersistentDataPath,
                               BaseFolder cachedFolder = BaseFolder::PersistentDataPath);
/// Copies at the end of the frame. When the source cannot be read the task fails and the target stays as it is.
Task<> RestoreFileFromDefault(std::string fromFile, std::string toFile,
                              BaseFolder fromFolder = BaseFolder::PersistentDataPath,
                              BaseFolder toFolder = BaseFolder::PersistentDataPath);
bool IsFileInStreamingAssets(const std::string& filePath);
std::string ReadFileInStreamingAssets(const std::string& filePath);

/// "LEVEL" gives "Level".
std::string ToUpperFirst(std::string_view text);
std::string ConcatenateAsCamelCase(std::span<const std::string> stringArray);
/// "PLAYER_LEVEL" gives "playerLevel".
std::string SnakeToCamelCase(std::string_view text);
float ParseFloatString(std::string_view stringValue, float defaultValue);

template <NamedEnum E>
E ToEnum(std::string_view enumValueStr, E defaultValue)
{
    return ParseEnum<E>(enumValueStr).value_or(defaultValue);
}

/// False, with the enumeration's zero value, when no member has that name.
template <NamedEnum E>
bool TryParse(std::string_view enumValueStr, E& returnValue)
{
    returnValue = ToEnum(enumValueStr, E());
    return ParseEnum<E>(enumValueStr).has_value();
}

void DispatchEvent(const std::function<void()>& action);

std::vector<std::string> CommandLine();
/// The argument that follows `name`.
std::string GetCmdArg(std::string_view name, std::string_view defaultValue = {},
                      std::span<const std::string> arguments = CommandLine());
bool GetCmdFlag(std::string_view name, std::span<const std::string> arguments = CommandLine());

/// Writes the values to the engine's console, each followed by a blank.
template <class... Values>
    requires(sizeof...(Values) != 1 || !(std::convertible_to<Values, std::string_view> && ...))
void DebugLog(const Values&... values)
{
    Log::Info((std::string() + ... + fmt::format("{} ", values)));
}

/// These drop their text: messages belong in VNDebug.
inline void DebugLog(std::string_view) {}
inline void DebugLogWarning(std::string_view) {}
inline void DebugLogError(std::string_view) {}

/// Writes the name and then the elements, from the top of the stack down, one a line.
template <class Stack>
void DebugStack(Stack stack, std::string_view stackName)
{
    std::string text = fmt::format("{}\n", stackName);
    for (; !stack.empty(); stack.pop())
        text += fmt::format("{}\n", stack.top());
    Log::Info(text);
}

} // namespace Utils
} // namespace VNCore
