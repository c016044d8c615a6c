#include "engine/device/Files.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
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
    return "not a regular file";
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
    pid_t writer;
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
    pid_t writer = 0;
    if (!isNumber(process) || !isNumber(number) ||
        std::from_chars(process.data(), process.data() + process.size(), writer).ec != std::errc())
        return std::nullopt;
    return Temporary{rest.substr(0, dot), writer};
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

/// Removes what writes killed before their rename left in the folder, once a run. A temporary of a process that still
/// runs may yet be renamed, and is left alone.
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
        const auto temporary = TemporaryOf(name);
        if (!temporary || temporary->writer == ::getpid() || ::kill(temporary->writer, 0) == 0 || errno != ESRCH)
            continue;
        if (const auto kind = KindAt(folder, name.c_str()); kind && (S_ISREG(*kind) || S_ISLNK(*kind)))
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
        output.value =
            ::openat(place.folder.value, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (output.value < 0 && errno != EEXIST)
            throw fail(Reason(errno));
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
        if (::close(output.Release()) != 0)
            throw std::runtime_error(Reason(errno));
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

bool Files::Append(const fs::path& file, std::string_view bytes)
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

    // O_NONBLOCK: a pipe put at the name meanwhile fails at once for want of a reader, or is refused below.
    const Descriptor output(::openat(place.folder.value, place.name.c_str(),
                                     O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC,
                                     S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH));
    if (output.value < 0)
        throw Unusable(file, fmt::format("cannot be opened: {}", Reason(errno)));
    struct stat status{};
    if (::fstat(output.value, &status) != 0 || !S_ISREG(status.st_mode))
        throw Unusable(file, fmt::format("is {}", KindOf(status.st_mode)));
    try {
        WriteAll(output.value, bytes);
        return true;
    } catch (const std::exception&) {
        return false;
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
                fs::remove_all(file.parent_path() / name);
            else if (kind && ::unlinkat(place->folder.value, name.c_str(), 0) != 0 && errno != ENOENT)
                throw std::runtime_error(fmt::format("{}: {}", name, Reason(errno)));
        }
    } catch (const std::exception& error) {
        throw fail(error.what());
    }
    ::fsync(place->folder.value);
}

} // namespace Engine
