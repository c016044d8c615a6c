#include "engine/device/Files.h"

#include <QSaveFile>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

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
    std::error_code reportedByOpen;
    fs::create_directories(file.parent_path(), reportedByOpen);

    QSaveFile output(QString::fromStdString(file.string()));
    const bool isWritten = output.open(QFile::WriteOnly) &&
                           (access == Access::Usual || output.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                           output.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && output.commit();
    if (!isWritten)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), output.errorString().toStdString()));
}

bool Files::Append(const fs::path& file, std::string_view bytes)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (struct stat found{}; ::stat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode))
        return false;

    // O_NONBLOCK: a pipe at the name fails at once for want of a reader, or is refused below.
    const Descriptor output(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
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
