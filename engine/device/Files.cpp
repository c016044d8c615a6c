#include "engine/device/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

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
    ~Descriptor()
    {
        if (value >= 0)
            ::close(value);
    }
    int Release() { return std::exchange(value, -1); }

    int value;
};

/// The descriptor of the regular file at the name, or -1 when nothing is there.
int OpenRegular(const fs::path& file, std::uintmax_t& size)
{
    // The kind is looked at before opening, since opening a pipe waits for a writer and opening a device may do
    // anything; and again after, in case the name changed in between.
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return -1;
        throw Files::Unusable(file, fmt::format("cannot be opened: {}", Reason(errno)));
    }
    if (!S_ISREG(status.st_mode))
        throw Files::Unusable(file, fmt::format("is {}", KindOf(status.st_mode)));

    Descriptor opened(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (opened.value < 0)
        throw Files::Unusable(file, fmt::format("cannot be opened: {}", Reason(errno)));
    if (::fstat(opened.value, &status) != 0 || !S_ISREG(status.st_mode))
        throw Files::Unusable(file, fmt::format("is {}", KindOf(status.st_mode)));
    size = std::uintmax_t(status.st_size);
    return opened.Release();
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

    std::error_code reportedByOpen;
    fs::create_directories(file.parent_path(), reportedByOpen);

    // The new file is made beside the old one, so that the rename stays within one file system. The mode is given
    // at creation, where the process's mask applies to it.
    const mode_t mode = access == Access::OwnerOnly ? S_IRUSR | S_IWUSR : 0666;
    std::string temporary;
    Descriptor output(-1);
    for (int attempt = 0; output.value < 0 && attempt < 100; ++attempt) {
        temporary = fmt::format("{}.{}-{}.new", file.string(), ::getpid(), NextNumber());
        output.value = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (output.value < 0 && errno != EEXIST)
            throw fail(Reason(errno));
    }
    if (output.value < 0)
        throw fail("no temporary name is free beside it");

    try {
        WriteAll(output.value, bytes);
        if (::fsync(output.value) != 0)
            throw std::runtime_error(Reason(errno));
        if (::close(output.Release()) != 0)
            throw std::runtime_error(Reason(errno));
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            throw std::runtime_error(Reason(errno));
    } catch (const std::exception& error) {
        ::unlink(temporary.c_str());
        throw fail(error.what());
    }
}

bool Files::Append(const fs::path& file, std::string_view bytes)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // A link is not followed, so that a line never lands in a file outside the folder that the link leads to.
    if (struct stat found{}; ::lstat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode))
        return false;

    // O_NONBLOCK: a pipe at the name fails at once for want of a reader, or is refused below.
    const Descriptor output(::open(file.c_str(),
                                   O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC,
                                   S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH));
    struct stat status{};
    if (output.value < 0 || ::fstat(output.value, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    try {
        WriteAll(output.value, bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

fs::path Files::SetAside(const fs::path& file)
{
    fs::path copy = file.string() + ".damaged";
    std::error_code error;
    for (int number = 2; fs::symlink_status(copy, error).type() != fs::file_type::not_found; ++number)
        copy = fmt::format("{}.damaged-{}", file.string(), number);

    fs::rename(file, copy, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot set {} aside: {}", file.string(), error.message()));
    return copy;
}

} // namespace Engine
