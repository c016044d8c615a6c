/*
 * Gathers helpers for connectivity, app identity, camera bounds, base folders, text files, casing
 * and command lines. The file functions turn a BaseFolder into a path with TranslateBaseFolder,
 * mostly join the name through FileIn, and read through Read, which throws on failure. The
 * connectivity check keeps its latest probe in per-run state so that frequent callers share it.
 */
#include "framework/utilities/Utils.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Screen.h"
#include "engine/device/Settings.h"
#include "engine/net/Http.h"
#include "engine/world/Camera.h"
#include "framework/text/Dates.h"
#include "framework/text/TryParseWithDefault.h"
#include "framework/utilities/Extensions.h"

#include <QCoreApplication>
#include <QOperatingSystemVersion>

namespace VNCore::Utils {
namespace {

namespace fs = std::filesystem;

constexpr double InternetCheckCacheSeconds = 1;

struct InternetCheck {
    double startTime = 0;
    Task<bool> isOnline;
};

Task<bool> ProbeInternet()
{
    // Dividing by 1000.0 keeps fractions of a second.
    const HttpResponse response = co_await Http::Send({.url = Settings::Get("hosts.internetCheck", std::string()),
                                                       .timeout = INTERNET_CONNECTION_TIMEOUT_IN_MS / 1000.0});
    co_return response.status >= 200 && response.status < 299;
}

std::string DataPath()
{
    // The fallback is evaluated even when the setting exists.
    return Settings::Get("app.dataPath", QCoreApplication::applicationDirPath().toStdString());
}

/// Text files are settings, tables and caches of them.
constexpr std::uintmax_t LargestTextFile = 64 << 20;

std::string Read(const fs::path& file)
{
    auto bytes = Files::Read(file, LargestTextFile);
    // Failure becomes an exception, so callers never mistake an unreadable file for an empty one.
    if (!bytes)
        throw std::runtime_error("Cannot read " + file.string());
    return std::move(*bytes);
}

fs::path FileIn(BaseFolder folder, std::string_view relativePath)
{
    // MergePath drops a leading slash of the name, so "/a.txt" lands in the folder. The path
    // operator would let it replace the folder.
    return MergePath(TranslateBaseFolder(folder).string(), relativePath);
}

Camera& MainCamera()
{
    // Throws when there is no main camera, so the bounds functions can use the reference without a
    // check.
    return *Extensions::ThrowIfNull(Camera::Main(), "camera");
}

} // namespace

Task<bool> CheckInternetConnection()
{
    auto& last = RunState<InternetCheck>();
    // Callers within a second of a probe's start get the same task, even if it is still pending.
    // After a probe at 10.0, a call at 10.6 shares it and one at 11.0 starts another. Unscaled
    // time keeps this working while the game's time is slowed or stopped.
    if (!last.isOnline || Time::Unscaled() - last.startTime >= InternetCheckCacheSeconds)
        last = {Time::Unscaled(), ProbeInternet()};
    return last.isOnline;
}

std::string AppIdentifier()
{
    return Settings::Get("app.identifier", std::string());
}

std::string AppVersion()
{
    return Settings::Get("app.version", std::string());
}

std::string GenerateUniqueString()
{
    constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int RandomLength = 10;

    // The time only resolves seconds, so the random tail tells apart strings made on one device
    // within the same second.
    std::string text = Device::Id() + FormatDate(CalendarTime::Local(Time::UtcNow()).shown, "MM/dd/yyyy HH:mm:ss");
    for (int i = 0; i < RandomLength; ++i)
        text += Alphabet[Random::Range(0, int(Alphabet.size()))];
    return text;
}

bool IsDevelopmentBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool IsRunningUnitTests()
{
    // Inferred from the absence of a running Application, so it also holds outside tests whenever
    // none is running.
    return !Application::IsRunning();
}

int GetiOSVersion()
{
    const auto system = QOperatingSystemVersion::current();
    // Other systems give 0, so a check for a minimum version fails there.
    return system.type() == QOperatingSystemVersion::IOS ? system.majorVersion() : 0;
}

QVector2D GetCameraExtents()
{
    if (!MainCamera().IsOrthographic()) {
        Log::Error("Camera is not orthographic!");
        // With zero extents, both bounds below fall on the camera's own position.
        return {};
    }
    // These are half sizes, measured from the centre of the view. A screen twice as wide as high
    // with an orthographic size of 5 gives (10, 5), a view of 20 by 10.
    return QVector2D(Screen::Width() / Screen::Height(), 1) * MainCamera().OrthographicSize();
}

QVector2D GetCameraBoundsMin()
{
    return MainCamera().Object().Position().toVector2D() - GetCameraExtents();
}

QVector2D GetCameraBoundsMax()
{
    return MainCamera().Object().Position().toVector2D() + GetCameraExtents();
}

std::string AndroidStreamingAssets()
{
    // A jar URL, not a plain path: the part before "!" names the archive and the rest is the
    // folder inside it.
    return "jar:file://" + DataPath() + "!/assets/";
}

std::string IosStreamingAssets()
{
    return DataPath() + "/Raw/";
}

std::string DefaultStreamingAssets()
{
    return DataPath() + "/StreamingAssets/";
}

fs::path TranslateBaseFolder(BaseFolder baseFolder)
{
    switch (baseFolder) {
    case BaseFolder::StreamingAssets:
#if defined(Q_OS_ANDROID)
        return AndroidStreamingAssets();
#elif defined(Q_OS_IOS)
        return IosStreamingAssets();
#else
        return DefaultStreamingAssets();
#endif
    case BaseFolder::PersistentDataPath:
        return Device::DataFolder();
    case BaseFolder::DataPath:
        return DataPath();
    }
    // Reached only by a value outside the enumeration. Without a default label, the compiler can
    // warn when a new folder has no case.
    return {};
}

std::string MergePath(std::string_view path1, std::string_view path2)
{
    // At most one slash goes from each side, so "a/" and "/b" give "a/b". An empty first part
    // gives "/b", a path from the root.
    path1.remove_suffix(path1.ends_with('/') ? 1 : 0);
    path2.remove_prefix(path2.starts_with('/') ? 1 : 0);
    return fmt::format("{}/{}", path1, path2);
}

fs::path CombinePath(std::initializer_list<fs::path> paths)
{
    fs::path combined;
    for (const fs::path& part : paths) {
        // Appending an empty path would leave a trailing separator, turning "a" into "a/". An
        // absolute part replaces everything before it.
        if (!part.empty())
            combined /= part;
    }
    return combined;
}

std::string GetParentFolder(std::string_view folderPath)
{
    const std::size_t separator = folderPath.rfind('/');
    // "a/b/c" gives "a/b", while "a/b/" loses only its last slash. A name without a slash, or with
    // one only at the start, gives an empty string.
    return std::string(folderPath.substr(0, separator == std::string_view::npos ? 0 : separator));
}

std::string GetPathRelativeToAssets(std::string_view fullPath)
{
    // The added slashes let Assets match as a whole component even at either end, so "MyAssets"
    // does not count. The closing slash stays in the result: "/p/Assets/Art" gives "Assets/Art/".
    const std::string path = fmt::format("/{}/", fullPath);
    const std::size_t start = path.find("/Assets/");
    return start == std::string::npos ? std::string() : path.substr(start + 1);
}

void CreateFolderStructure(const fs::path& folderPath)
{
    if (!folderPath.empty())
        Files::MakeFolder(folderPath);
}

std::string ReadTextFile(const std::string& relativePath, BaseFolder baseFolder)
{
    return Read(TranslateBaseFolder(baseFolder) / relativePath);
}

std::string ReadCachedTextFile(const std::string& relativePath, BaseFolder fallbackPath, BaseFolder cachedFolder)
{
    const fs::path cached = FileIn(cachedFolder, relativePath);
    // An existing copy wins, so later changes to the fallback file go unseen while the copy is
    // there. The fallback is read before anything is written, so a failed read leaves no cached
    // file.
    if (!Files::IsFile(cached))
        Files::Write(cached, Read(FileIn(fallbackPath, relativePath)));
    return Read(cached);
}

// The strings are taken by value because the coroutine sleeps for a frame, by which time the
// caller's arguments may be gone.
Task<> RestoreFileFromDefault(std::string fromFile, std::string toFile, BaseFolder fromFolder, BaseFolder toFolder)
{
    co_await EndOfFrame();
    Files::Write(FileIn(toFolder, toFile), Read(FileIn(fromFolder, fromFile)));
}

bool IsFileInStreamingAssets(const std::string& filePath)
{
    return Files::IsFile(FileIn(BaseFolder::StreamingAssets, filePath));
}

std::string ReadFileInStreamingAssets(const std::string& filePath)
{
    return Read(FileIn(BaseFolder::StreamingAssets, filePath));
}

std::string ToUpperFirst(std::string_view text)
{
    const QString word = QString::fromStdString(std::string(text));
    // Everything after the first letter is lowered, so "hELLO" becomes "Hello". Case follows the
    // default locale: under a Turkish one, "i" becomes a dotted capital.
    return (QLocale().toUpper(word.left(1)) + QLocale().toLower(word.mid(1))).toStdString();
}

std::string ConcatenateAsCamelCase(std::span<const std::string> stringArray)
{
    if (stringArray.empty()) {
        VNDebug::LogError("[VN] [Utils] - ConcatenateAsCameCase: empty stringArray");
        return {};
    }

    std::string text = ToLower(stringArray.front());
    for (const std::string& word : stringArray.subspan(1))
        text += ToUpperFirst(word);
    return text;
}

std::string SnakeToCamelCase(std::string_view text)
{
    // "max_hit_points" gives "maxHitPoints". Capitals inside a later word are lost, so "user_ID"
    // gives "userId".
    return ConcatenateAsCamelCase(Split(text, '_'));
}

float ParseFloatString(std::string_view stringValue, float defaultValue)
{
    return TryParseWithDefault::ToSingle(stringValue, defaultValue);
}

void DispatchEvent(const std::function<void()>& action)
{
    if (action)
        action();
}

std::vector<std::string> CommandLine()
{
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments())
        arguments.push_back(argument.toStdString());
    return arguments;
}

std::string GetCmdArg(std::string_view name, std::string_view defaultValue, std::span<const std::string> arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        Log::Info("args[{}] {}", i, arguments[i]);
        // The value is whatever follows the name, even if it looks like another option. For "-port
        // 80" the result is "80"; a name in last place has no value and ends in the logged error
        // and the default.
        if (arguments[i] == name && i + 1 < arguments.size())
            return arguments[i + 1];
    }
    VNDebug::LogError(FormatInvariant("Error getting cmd arg {0}", name));
    return std::string(defaultValue);
}

bool GetCmdFlag(std::string_view name, std::span<const std::string> arguments)
{
    return std::ranges::find(arguments, name) != arguments.end();
}

} // namespace VNCore::Utils
