/*
 * Shortens log messages, prints them to standard error and raises them as an event. Write passes
 * each message through Shown, which replaces known folders and then bounds the length, so the
 * console and the handlers get the same text. Any thread may print, but the event is raised on the
 * main thread alone. The folder names are shared between threads under the mutex in Places, and
 * the console level is atomic.
 */
#include "engine/core/Log.h"

#include "engine/core/RunState.h"

#include <QScopedValueRollback>

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace Engine {

// Taken during static initialisation, so the thread that runs it counts as the main thread.
static const std::thread::id mainThread = std::this_thread::get_id();
static std::atomic<LogKind> consoleLevel = LogKind::Warning;

namespace {

/// The folders whose paths are named in short, each with what stands for it.
struct Places {
    std::mutex mutex;
    std::string dataFolder;
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
};

Places& KnownPlaces()
{
    static Places places;
    return places;
}

bool IsNameCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) ||
           std::string_view("._-~").find(character) != std::string_view::npos;
}

/// Replaces each path that starts with the folder: "FOLDER/a/b" by shortened + "a/b", the folder alone by whole.
void Shorten(std::string& text, const std::string& folder, std::string_view shortened, std::string_view whole)
{
    // The root, or an unset folder, would match every path.
    if (folder.size() < 2)
        return;
    // With the folder "/data/app", "/data/app/a.rcc" becomes "a.rcc", while "/data/app2/a.rcc"
    // stays, as the folder's name goes on there. The search resumes behind each replacement, so
    // inserted text is not searched again.
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        const std::size_t end = at + folder.size();
        // "/data" in "/database", or a folder that continues the name of another.
        const bool startsAPath = at == 0 || !IsNameCharacter(text[at - 1]);
        if (end < text.size() && text[end] == '/' && startsAPath) {
            text.replace(at, folder.size() + 1, shortened);
            at += shortened.size();
        } else if ((end == text.size() || !IsNameCharacter(text[end])) && startsAPath) {
            text.replace(at, folder.size(), whole);
            at += whole.size();
        } else {
            at = end;
        }
    }
}

} // namespace

void Log::SetDataFolder(const std::filesystem::path& folder)
{
    Places& places = KnownPlaces();
    const std::lock_guard lock(places.mutex);
    places.dataFolder = folder.empty() ? std::string() : std::filesystem::path(folder).lexically_normal().string();
    // Shorten expects the separator after the folder, not in it, so "/data/app/" is kept as
    // "/data/app".
    while (places.dataFolder.size() > 1 && places.dataFolder.ends_with('/'))
        places.dataFolder.pop_back();
}

std::string Log::Bounded(std::string_view text)
{
    if (text.size() <= MaxMessageBytes)
        return std::string(text);
    // Cut between characters, never inside one.
    const auto beginsCharacter = [&](std::size_t at) { return (text[at] & 0xC0) != 0x80; };
    constexpr std::size_t Tail = MaxMessageBytes / 4;
    constexpr std::size_t Said = 48;
    // A text of 10000 ASCII bytes keeps its first 1488 and last 512 bytes and reports 8000 left
    // out. Said reserves room for the notice, and moving the cuts to character borders only
    // shortens the two parts, so the result stays within MaxMessageBytes.
    std::size_t headEnd = MaxMessageBytes - Tail - Said;
    while (headEnd > 0 && !beginsCharacter(headEnd))
        --headEnd;
    std::size_t tailStart = text.size() - Tail;
    while (tailStart < text.size() && !beginsCharacter(tailStart))
        ++tailStart;
    return fmt::format("{} …{} bytes left out… {}", text.substr(0, headEnd), tailStart - headEnd,
                       text.substr(tailStart));
}

std::string Log::Shown(std::string_view message)
{
    std::string text(message);
    if (text.find('/') == std::string::npos)
        return Bounded(text);
    Places& places = KnownPlaces();
    const std::lock_guard lock(places.mutex);
    // Paths are named in short first, so that the bound falls on what is shown.
    Shorten(text, places.dataFolder, "", "the data folder");
    // The home folder comes second: a data folder inside it would no longer be found once its
    // beginning had become "~/".
    Shorten(text, places.home, "~/", "~");
    return Bounded(text);
}

void Log::Write(LogKind kind, std::string_view original)
{
    const std::string shown = Shown(original);
    const std::string_view message = shown;
    static constexpr std::array Prefixes{"info", "warning", "error", "exception"};
    if (kind >= consoleLevel)
        std::fputs(fmt::format("{}: {}\n", Prefixes[std::size_t(kind)], message).c_str(), stderr);

    // Other threads return before they read this flag, so it needs no lock. A message logged by a
    // handler is printed but not raised, which would otherwise recurse without end. That includes
    // the exception RunLogged logs when a handler throws.
    static bool isRaising = false;
    if (std::this_thread::get_id() != mainThread || isRaising)
        return;

    const QScopedValueRollback raising(isRaising, true);
    RunLogged([&] { MessageLogged().Raise(kind, std::string(message)); });
}

Event<LogKind, const std::string&>& Log::MessageLogged()
{
    // RunState holds one object per type, so this local type gives the stream an event of its own.
    struct Stream {
        Event<LogKind, const std::string&> event;
    };
    return RunState<Stream>().event;
}

void Log::SetConsoleLevel(LogKind lowest)
{
    consoleLevel = lowest;
}

void Log::Exception(const std::exception_ptr& error)
{
    Write(LogKind::Exception, MessageOf(error));
}

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace Engine
