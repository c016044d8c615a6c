#include "engine/device/Files.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error)
{
    return std::strerror(error);
}

std::string KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return "a file";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISLNK(mode))
        return "a link";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "neither a file nor a folder";
}

/// Closes the descriptor on every way out.
struct Descriptor {
    explicit Descriptor(int opened) : value(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : value(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            if (value >= 0)
                ::close(value);
            value = other.Release();
        }
        return *this;
    }
    ~Descriptor()
    {
        if (value >= 0)
            ::close(value);
    }
    int Release() { return std::exchange(value, -1); }

    int value;
};

/// The folder that the running app keeps its files in, where a link or anything but a folder on the way to a file is
/// damage rather than the player's choice. Outside it, paths are taken as they are given.
std::optional<fs::path> DataFolder()
{
    try {
        return Application::Current().GetOptions().dataFolder;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

/// A file's folder, held open, and the file's name in it. Whatever is done at the name is done relative to the
/// folder, so that no link renamed into the path in between can send it elsewhere.
struct Place {
    Descriptor folder{-1};
    std::string name;
    /// Within the data folder: reached without following a link, and where a link at the name is refused.
    bool isStored = false;
};

/// The kind of what stands at a name in a folder, without following a link; none when nothing does.
std::optional<mode_t> KindAt(int folder, const char* name)
{
    struct stat status{};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0)
        return status.st_mode;
    if (errno == ENOENT)
        return std::nullopt;
    throw std::runtime_error(Reason(errno));
}

/// The first of "<name>.damaged", "<name>.damaged-2" and on that is free in the folder.
std::string FreeCopyName(int folder, const std::string& name)
{
    // A name too long for the file system is never free, and would be looked for for ever.
    constexpr int MostCopies = 1000;
    for (int number = 1; number <= MostCopies; ++number) {
        std::string copy = number == 1 ? name + ".damaged" : fmt::format("{}.damaged-{}", name, number);
        if (!KindAt(folder, copy.c_str()))
            return copy;
    }
    throw std::runtime_error(fmt::format("{} copies of it are kept already", MostCopies));
}

std::string SetAsideAt(int folder, const std::string& name)
{
    std::string copy = FreeCopyName(folder, name);
    // Not synced: a set-aside that a power cut takes back is only met again at the next start.
    if (::renameat(folder, name.c_str(), folder, copy.c_str()) != 0)
        throw std::runtime_error(Reason(errno));
    return copy;
}

/// A temporary "<name>.<process>-<number>.new" that a write makes beside a name.
struct Temporary {
    std::string_view name;
};

std::optional<Temporary> TemporaryOf(std::string_view file)
{
    std::string_view rest = file;
    if (!rest.ends_with(".new"))
        return std::nullopt;
    rest.remove_suffix(4);
    const std::size_t dash = rest.rfind('-');
    const std::size_t dot = dash == std::string_view::npos ? dash : rest.rfind('.', dash);
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    const std::string_view process = rest.substr(dot + 1, dash - dot - 1);
    const std::string_view number = rest.substr(dash + 1);
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!isNumber(process) || !isNumber(number))
        return std::nullopt;
    return Temporary{rest.substr(0, dot)};
}

/// The names in a folder, read through a descriptor of its own.
std::vector<std::string> NamesIn(int folder)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
        const int error = errno;
        if (listed >= 0)
            ::close(listed);
        throw std::runtime_error(Reason(error));
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    return names;
}

/// Whether the thing open is the one at the name in the folder.
bool IsAt(int folder, const char* name, int descriptor)
{
    struct stat atName{};
    struct stat open{};
    return ::fstatat(folder, name, &atName, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(descriptor, &open) == 0 &&
           atName.st_dev == open.st_dev && atName.st_ino == open.st_ino;
}

// A temporary file or folder is held by a lock on its open file for as long as its maker uses it, and the lock ends
// with the maker, killed or not. One that nobody holds is left over and may go; a process number in its name cannot
// tell, since under a process namespace every run of the game has the same one.

/// Takes the lock on what was just made at the name. False when another run's sweep took it first, which then
/// removes it: the maker tries another name. Where the file system has no locks, the maker goes on unprotected.
bool Hold(int folder, const std::string& name, int descriptor)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    return IsAt(folder, name.c_str(), descriptor);
}

/// Whether nobody holds what is open, so that it is a dead maker's. Where the file system has no locks, it is kept.
bool IsLeftOver(int folder, const std::string& name, int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && IsAt(folder, name.c_str(), descriptor);
}

/// Removes the folder at the name with all that it holds, following no link.
void RemoveTreeAt(int folder, const std::string& name, int depth = 0)
{
    // Each level holds a descriptor; a tree deeper than the game ever makes is not ours to walk.
    constexpr int Deepest = 64;
    if (depth > Deepest)
        throw std::runtime_error(fmt::format("{} is more than {} folders deep", name, Deepest));
    const Descriptor inside(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (inside.value < 0 && errno == ENOENT)
        return;
    if (inside.value < 0)
        throw std::runtime_error(fmt::format("{}: {}", name, Reason(errno)));
    for (const std::string& entry : NamesIn(inside.value)) {
        const auto kind = KindAt(inside.value, entry.c_str());
        if (kind && S_ISDIR(*kind))
            RemoveTreeAt(inside.value, entry, depth + 1);
        else if (kind && ::unlinkat(inside.value, entry.c_str(), 0) != 0 && errno != ENOENT)
            throw std::runtime_error(fmt::format("{}/{}: {}", name, entry, Reason(errno)));
    }
    if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        throw std::runtime_error(fmt::format("{}: {}", name, Reason(errno)));
}

/// Removes what writes killed before their rename left in the folder, once a run. A temporary that its writer still
/// holds may yet be renamed, and is left alone.
void RemoveLeftTemporaries(int folder, const fs::path& path)
{
    struct Cleaned {
        std::mutex mutex;
        std::set<fs::path> folders;
    };
    Cleaned& cleaned = RunState<Cleaned>();
    {
        const std::scoped_lock lock(cleaned.mutex);
        if (!cleaned.folders.insert(path).second)
            return;
    }

    std::vector<std::string> names;
    try {
        names = NamesIn(folder);
    } catch (const std::exception&) {
        return;
    }
    for (const std::string& name : names) {
        if (!TemporaryOf(name))
            continue;
        std::optional<mode_t> kind;
        try {
            kind = KindAt(folder, name.c_str());
        } catch (const std::exception&) {
            continue;
        }
        // A writer makes its temporary as a file, so a link at such a name is nobody's.
        if (kind && S_ISLNK(*kind)) {
            ::unlinkat(folder, name.c_str(), 0);
            continue;
        }
        if (!kind || !S_ISREG(*kind))
            continue;
        const Descriptor held(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (held.value >= 0 && IsLeftOver(folder, name, held.value))
            ::unlinkat(folder, name.c_str(), 0);
    }
}

bool IsWithin(const fs::path& path, const fs::path& folder)
{
    const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end() && inPath != path.end();
}

/// Opens the file's folder. Within the data folder each folder on the way is opened without following a link, and one
/// that is a link or no folder is kept aside, with a line, and a real one made in its place. None when the folder is
/// not there and is not to be made. Throws Unusable when it cannot be reached.
std::optional<Place> Reach(const fs::path& file, bool create)
{
    const fs::path whole = fs::absolute(file).lexically_normal();
    const auto root = DataFolder();
    Place place{.name = whole.filename().string(), .isStored = root && IsWithin(whole, *root)};
    const fs::path start = place.isStored ? *root : whole.parent_path();
    const auto fail = [&](const std::string& why) { return Files::Unusable(file, "cannot be reached: " + why); };

    place.folder = Descriptor(::open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (place.folder.value < 0 && errno == ENOENT) {
        if (!create)
            return std::nullopt;
        std::error_code reportedByOpen;
        fs::create_directories(start, reportedByOpen);
        place.folder = Descriptor(::open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (place.folder.value < 0)
        throw fail(Reason(errno));
    if (!place.isStored)
        return place;

    fs::path reached = *root;
    for (const fs::path& part : whole.parent_path().lexically_relative(*root)) {
        if (part == ".")
            continue;
        reached /= part;
        constexpr int AsFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        Descriptor next(::openat(place.folder.value, part.c_str(), AsFolder));
        if (next.value < 0 && (errno == ELOOP || errno == ENOTDIR)) {
            try {
                const std::string kind = KindOf(KindAt(place.folder.value, part.c_str()).value_or(0));
                const std::string copy = SetAsideAt(place.folder.value, part.string());
                Log::Warning("{} is {}, not a folder: it is kept as {}, and a new folder takes its place",
                             reached.string(), kind, copy);
            } catch (const std::exception& error) {
                throw fail(fmt::format("{} is no folder, and cannot be set aside: {}", reached.string(), error.what()));
            }
            errno = ENOENT;
        }
        if (next.value < 0 && errno == ENOENT) {
            if (!create)
                return std::nullopt;
            if (::mkdirat(place.folder.value, part.c_str(), 0777) != 0 && errno != EEXIST)
                throw fail(Reason(errno));
            next = Descriptor(::openat(place.folder.value, part.c_str(), AsFolder));
        }
        if (next.value < 0)
            throw fail(Reason(errno));
        place.folder = std::move(next);
    }
    RemoveLeftTemporaries(place.folder.value, reached);
    return place;
}

/// The descriptor of the regular file at the place, or -1 when nothing is there.
int OpenRegular(const Place& place, const fs::path& file, std::uintmax_t& size)
{
    // The kind is looked at before opening, since opening a pipe waits for a writer and opening a device may do
    // anything; and again after, in case the name changed in between. A stored file that is a link is refused, as it
    // may lead anywhere.
    const int follows = place.isStored ? AT_SYMLINK_NOFOLLOW : 0;
    struct stat status{};
    if (::fstatat(place.folder.value, place.name.c_str(), &status, follows) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return -1;
        throw Files::Unusable(file, fmt::format("cannot be opened: {}", Reason(errno)));
    }
    if (!S_ISREG(status.st_mode))
        throw Files::Unusable(file, fmt::format("is {}", KindOf(status.st_mode)));

    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (place.isStored ? O_NOFOLLOW : 0);
    Descriptor opened(::openat(place.folder.value, place.name.c_str(), flags));
    if (opened.value < 0)
        throw Files::Unusable(file, fmt::format("cannot be opened: {}", Reason(errno)));
    if (::fstat(opened.value, &status) != 0 || !S_ISREG(status.st_mode))
        throw Files::Unusable(file, fmt::format("is {}", KindOf(status.st_mode)));
    size = std::uintmax_t(status.st_size);
    return opened.Release();
}

int OpenRegular(const fs::path& file, std::uintmax_t& size)
{
    const auto place = Reach(file, false);
    return place ? OpenRegular(*place, file, size) : -1;
}

std::string ReadFrom(int descriptor, const fs::path& file, std::uintmax_t offset, std::size_t length)
{
    std::string bytes(length, '\0');
    std::size_t done = 0;
    while (done < length) {
        const ssize_t count = ::pread(descriptor, bytes.data() + done, length - done, off_t(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw Files::Unusable(file, fmt::format("cannot be read: {}", Reason(errno)));
        if (count == 0)
            break;
        done += std::size_t(count);
    }
    bytes.resize(done);
    return bytes;
}

int NextNumber()
{
    static std::atomic<int> number{0};
    return ++number;
}

void WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw std::runtime_error(Reason(count < 0 ? errno : EIO));
        bytes.remove_prefix(std::size_t(count));
    }
}

/// The type bits of what stands at the name, reached as a read reaches it, without following a link within the data
/// folder; 0 when nothing can be reached there.
mode_t ModeAt(const fs::path& name)
{
    try {
        const auto place = Reach(name, false);
        struct stat status{};
        const int flags = place && place->isStored ? AT_SYMLINK_NOFOLLOW : 0;
        return place && ::fstatat(place->folder.value, place->name.c_str(), &status, flags) == 0 ? status.st_mode : 0;
    } catch (const Files::Unusable&) {
        return 0;
    }
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& file, std::uintmax_t largest)
{
    if (file.empty())
        return std::nullopt;

    std::uintmax_t size = 0;
    const Descriptor opened(OpenRegular(file, size));
    if (opened.value < 0)
        return std::nullopt;
    if (size > largest)
        throw Unusable(file, fmt::format("holds {} bytes, more than the {} it may", size, largest));

    // One byte more than allowed shows a file that grew meanwhile.
    std::string bytes = ReadFrom(opened.value, file, 0, std::size_t(size + 1));
    if (bytes.size() > largest)
        throw Unusable(file, fmt::format("grew past the {} bytes it may hold", largest));
    return bytes;
}

Files::Input::Input(const fs::path& file) : name(file), descriptor(OpenRegular(file, size))
{
    if (descriptor < 0)
        throw Unusable(file, "is not there");
}

Files::Input::~Input()
{
    ::close(descriptor);
}

std::string Files::Input::ReadAt(std::uintmax_t offset, std::size_t length) const
{
    return ReadFrom(descriptor, name, offset, length);
}

void Files::Write(const fs::path& file, std::string_view bytes, Access access)
{
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), why));
    };
    if (!file.has_filename())
        throw fail("it names no file");

    Place place;
    std::optional<mode_t> replaced;
    try {
        place = std::move(Reach(file, true).value());
        replaced = KindAt(place.folder.value, place.name.c_str());
    } catch (const std::exception& error) {
        throw fail(error.what());
    }
    // A folder at the name would make every write fail, on every start; anything else is replaced by the rename.
    if (replaced && S_ISDIR(*replaced) && place.isStored) {
        try {
            const std::string copy = SetAsideAt(place.folder.value, place.name);
            Log::Warning("{} is {}: it is kept as {}, and a new file takes its place", file.string(), KindOf(*replaced),
                         copy);
        } catch (const std::exception& error) {
            throw fail(fmt::format("it is {}, and cannot be set aside: {}", KindOf(*replaced), error.what()));
        }
    }

    // The new file is made beside the old one, so that the rename stays within one file system. The mode is given
    // at creation, where the process's mask applies to it, unless the player gave the file being replaced a mode of
    // their own, which it keeps; owner-only files stay owner-only either way.
    const mode_t mode = access == Access::OwnerOnly ? S_IRUSR | S_IWUSR : 0666;
    std::string temporary;
    Descriptor output(-1);
    for (int attempt = 0; output.value < 0 && attempt < 100; ++attempt) {
        temporary = fmt::format("{}.{}-{}.new", place.name, ::getpid(), NextNumber());
        output = Descriptor(::openat(place.folder.value, temporary.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (output.value < 0 && errno != EEXIST)
            throw fail(Reason(errno));
        // Held until the rename, so that no other run takes it for a killed write's meanwhile.
        if (output.value >= 0 && !Hold(place.folder.value, temporary, output.value))
            output = Descriptor(-1);
    }
    if (output.value < 0)
        throw fail("no temporary name is free beside it");

    try {
        struct stat old{};
        if (replaced && S_ISREG(*replaced) &&
            ::fstatat(place.folder.value, place.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
            // The game reads and writes its own file whatever mode it was given.
            const mode_t kept =
                (old.st_mode & (access == Access::OwnerOnly ? S_IRWXU : ACCESSPERMS)) | S_IRUSR | S_IWUSR;
            if (::fchmod(output.value, kept) != 0)
                throw std::runtime_error(Reason(errno));
        }
        WriteAll(output.value, bytes);
        if (::fsync(output.value) != 0)
            throw std::runtime_error(Reason(errno));
        // Closed after the rename, which ends the lock: the bytes are on the disk already.
        if (::renameat(place.folder.value, temporary.c_str(), place.folder.value, place.name.c_str()) != 0)
            throw std::runtime_error(Reason(errno));
    } catch (const std::exception& error) {
        ::unlinkat(place.folder.value, temporary.c_str(), 0);
        throw fail(error.what());
    }
    // Until the folder is on the disk, a power cut may take the rename back. Some file systems cannot sync a folder.
    if (::fsync(place.folder.value) != 0 && errno != EINVAL && errno != EROFS)
        throw fail("it is written, but may not outlast a power cut: " + Reason(errno));
}

bool Files::Append(const fs::path& file, std::string_view record)
{
    const Place place = Reach(file, true).value();
    // A link is not followed, so that a line never lands in a file outside the folder that the link leads to.
    const auto found = [&] {
        try {
            return KindAt(place.folder.value, place.name.c_str());
        } catch (const std::exception& error) {
            throw Unusable(file, fmt::format("cannot be opened: {}", error.what()));
        }
    }();
    if (found && !S_ISREG(*found))
        throw Unusable(file, fmt::format("is {}", KindOf(*found)));

    // O_NONBLOCK: a pipe put at the name meanwhile fails at once for want of a reader, or is refused below. Read too,
    // for the end of the record before.
    const Descriptor output(::openat(place.folder.value, place.name.c_str(),
                                     O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC,
                                     S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH));
    if (output.value < 0)
        throw Unusable(file, fmt::format("cannot be opened: {}", Reason(errno)));
    struct stat status{};
    if (::fstat(output.value, &status) != 0 || !S_ISREG(status.st_mode))
        throw Unusable(file, fmt::format("is {}", KindOf(status.st_mode)));
    // A journal's name in the data folder is the game's own; a second name may be anyone's file, which records would
    // change through this one. A write, which replaces the file, leaves such a file as it is.
    if (place.isStored && status.st_nlink > 1)
        throw Unusable(file, "is a file with another name too");

    // Appends wait for each other, in every run, so that an append cut short can be undone without cutting another.
    while (::flock(output.value, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (::fstat(output.value, &status) != 0)
        return false;
    const off_t end = status.st_size;
    // A record that a kill cut short ends in no newline; the next one starts on a line of its own, so that only the
    // cut record is lost.
    char last = '\n';
    if (end > 0 && ::pread(output.value, &last, 1, end - 1) != 1)
        return false;
    try {
        WriteAll(output.value, last == '\n' || record.empty() ? std::string(record) : '\n' + std::string(record));
        return true;
    } catch (const std::exception&) {
        // A full disk takes part of a record: what was written of it goes, so that no cut record stays.
        while (::ftruncate(output.value, end) != 0 && errno == EINTR) {
        }
        return false;
    }
}

void Files::Retire(const fs::path& file, std::uintmax_t largest)
{
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot retire {}: {}", file.string(), why));
    };
    try {
        const auto place = Reach(file, false);
        struct stat status{};
        if (!place || ::fstatat(place->folder.value, place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || std::uintmax_t(status.st_size) <= largest)
            return;
        const std::string old = place->name + ".old";
        // Anything else at the old name is replaced by the rename; a folder would stop it on every append.
        if (const auto kind = KindAt(place->folder.value, old.c_str()); kind && S_ISDIR(*kind)) {
            const std::string copy = SetAsideAt(place->folder.value, old);
            Log::Warning("{}.old is {}: it is kept as {}, and the journal takes its place", file.string(),
                         KindOf(*kind), copy);
        }
        if (::renameat(place->folder.value, place->name.c_str(), place->folder.value, old.c_str()) != 0)
            throw std::runtime_error(Reason(errno));
    } catch (const std::exception& error) {
        throw fail(error.what());
    }
}

bool Files::IsFile(const fs::path& file)
{
    return S_ISREG(ModeAt(file));
}

bool Files::IsFolder(const fs::path& folder)
{
    const fs::path named = fs::absolute(folder).lexically_normal();
    return S_ISDIR(ModeAt(named.has_filename() ? named : named.parent_path()));
}

void Files::MakeFolder(const fs::path& folder)
{
    Reach(folder / "", true);
}

bool Files::Link(const fs::path& file, const fs::path& name)
{
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot give {} another name: {}", file.string(), why));
    };
    try {
        const auto from = Reach(file, false);
        const auto kind = from ? KindAt(from->folder.value, from->name.c_str()) : std::nullopt;
        if (!kind)
            return false;
        if (S_ISDIR(*kind))
            throw std::runtime_error("it is " + KindOf(*kind));
        const Place to = Reach(name, true).value();
        if (::linkat(from->folder.value, from->name.c_str(), to.folder.value, to.name.c_str(), 0) != 0)
            throw std::runtime_error(Reason(errno));
        return true;
    } catch (const std::exception& error) {
        throw fail(error.what());
    }
}

void Files::Move(const fs::path& from, const fs::path& to)
{
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot move {} to {}: {}", from.string(), to.string(), why));
    };
    try {
        const auto source = Reach(from, false);
        const auto target = Reach(to, false);
        if (!source)
            throw std::runtime_error(Reason(ENOENT));
        if (!target)
            throw std::runtime_error("its folder is not there");
        if (::renameat(source->folder.value, source->name.c_str(), target->folder.value, target->name.c_str()) != 0)
            throw std::runtime_error(Reason(errno));
        // Some file systems cannot sync a folder.
        if (::fsync(target->folder.value) != 0 && errno != EINVAL && errno != EROFS)
            throw std::runtime_error("it is moved, but may not outlast a power cut: " + Reason(errno));
    } catch (const std::exception& error) {
        throw fail(error.what());
    }
}

fs::path Files::SetAside(const fs::path& file)
{
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot set {} aside: {}", file.string(), why));
    };
    try {
        const auto place = Reach(file, false);
        if (!place || !KindAt(place->folder.value, place->name.c_str()))
            throw std::runtime_error(Reason(ENOENT));
        return file.parent_path() / SetAsideAt(place->folder.value, place->name);
    } catch (const std::exception& error) {
        throw fail(error.what());
    }
}

std::vector<std::string> Files::List(const fs::path& folder)
{
    // The folder is reached as a file's folder is: a link or anything but a folder in the data folder is set aside.
    const auto place = Reach(folder / "", false);
    if (!place)
        return {};
    try {
        std::vector<std::string> names = NamesIn(place->folder.value);
        std::ranges::sort(names);
        return names;
    } catch (const std::exception& error) {
        throw Unusable(folder, fmt::format("cannot be listed: {}", error.what()));
    }
}

void Files::Remove(const fs::path& file)
{
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot remove {}: {}", file.string(), why));
    };
    const auto place = Reach(file, false);
    if (!place)
        return;
    const auto isCopy = [&](std::string_view name) {
        const auto temporary = TemporaryOf(name);
        if (temporary)
            return temporary->name == place->name;
        if (!name.starts_with(place->name))
            return false;
        name.remove_prefix(place->name.size());
        return name.empty() || name == ".damaged" || name.starts_with(".damaged-");
    };

    try {
        for (const std::string& name : NamesIn(place->folder.value)) {
            if (!isCopy(name))
                continue;
            const auto kind = KindAt(place->folder.value, name.c_str());
            if (kind && S_ISDIR(*kind))
                RemoveTreeAt(place->folder.value, name);
            else if (kind && ::unlinkat(place->folder.value, name.c_str(), 0) != 0 && errno != ENOENT)
                throw std::runtime_error(fmt::format("{}: {}", name, Reason(errno)));
        }
    } catch (const std::exception& error) {
        throw fail(error.what());
    }
    ::fsync(place->folder.value);
}

namespace {

/// Whether the name is a workspace's: "<prefix><process>-<random>", or "<prefix><random>" as earlier builds made it.
bool IsWorkspace(std::string_view name, std::string_view prefix)
{
    constexpr std::size_t RandomLength = 6;
    if (!name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos)
        return name.size() == RandomLength;
    const std::string_view process = name.substr(0, dash);
    return !process.empty() && std::ranges::all_of(process, [](char c) { return c >= '0' && c <= '9'; }) &&
           name.size() - dash - 1 == RandomLength && name.find('-', dash + 1) == std::string_view::npos;
}

} // namespace

Files::Workspace::Workspace(const fs::path& in, std::string_view prefix)
{
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot make a folder in {}: {}", in.string(), why));
    };
    try {
        const Place place = Reach(in / "", true).value();
        for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
            const std::string name = fmt::format("{}{}-{}", prefix, ::getpid(), Random::Guid().substr(0, 6));
            if (::mkdirat(place.folder.value, name.c_str(), S_IRWXU) != 0) {
                if (errno == EEXIST)
                    continue;
                throw std::runtime_error(Reason(errno));
            }
            Descriptor made(
                ::openat(place.folder.value, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (made.value >= 0 && Hold(place.folder.value, name, made.value)) {
                descriptor = made.Release();
                path = in / name;
            }
        }
    } catch (const std::exception& error) {
        throw fail(error.what());
    }
    if (descriptor < 0)
        throw fail("no name is free");
}

Files::Workspace::~Workspace()
{
    try {
        if (const auto place = Reach(path, false))
            RemoveTreeAt(place->folder.value, place->name);
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be removed: {}", path.string(), error.what());
    }
    ::close(descriptor);
}

void Files::RemoveLeftWorkspaces(const fs::path& in, std::string_view prefix)
{
    try {
        const auto place = Reach(in / "", false);
        if (!place)
            return;
        for (const std::string& name : NamesIn(place->folder.value)) {
            if (!IsWorkspace(name, prefix))
                continue;
            const Descriptor held(
                ::openat(place->folder.value, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (held.value >= 0 && IsLeftOver(place->folder.value, name, held.value))
                RemoveTreeAt(place->folder.value, name);
        }
    } catch (const std::exception& error) {
        // What is left only wastes space.
        Log::Warning("What a run left in {} cannot be removed: {}", in.string(), error.what());
    }
}

} // namespace Engine
