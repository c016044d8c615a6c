#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Files {

enum class Access { Usual, OwnerOnly };

/// Something stands at a stored file's name that cannot be taken for it: a folder, a pipe, a device, a file larger
/// than the file may be, or one that cannot be opened. The message names the file and the reason, never its content.
class Unusable : public std::runtime_error {
public:
    /// `reason` follows the file's name, as in "is a folder".
    Unusable(const std::filesystem::path& file, std::string reason)
        : std::runtime_error(file.string() + ' ' + reason), why(std::move(reason))
    {
    }

    const std::string& Reason() const { return why; }

private:
    std::string why;
};

// Within the app's data folder every file is reached without following a link: a folder on the way that is a link, or
// anything but a folder, is logged, set aside and made anew, and a link at a file's own name is refused. Temporaries
// that killed writes left in a folder are removed the first time in a run that the folder is reached: a writer holds a
// lock on its temporary until the rename, so one that nobody holds is a dead writer's, whatever its name says.

/// The bytes of the regular file at the name, when it has at most `largest` of them; none when nothing is there.
/// Never waits: a pipe or a device is refused before it is read. Throws Unusable for anything else at the name.
std::optional<std::string> Read(const std::filesystem::path& file, std::uintmax_t largest);

/// A regular file open for reading in pieces, for files too large to be read whole.
class Input {
public:
    /// Throws Unusable when nothing is at the name, or anything but a regular file; never waits for a writer.
    explicit Input(const std::filesystem::path& file);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    std::uintmax_t Size() const { return size; }
    /// Up to `length` bytes from `offset`, fewer only at the end of the file. Throws Unusable when the read fails.
    std::string ReadAt(std::uintmax_t offset, std::size_t length) const;

private:
    std::filesystem::path name;
    std::uintmax_t size = 0;
    /// After the size, which opening it sets.
    int descriptor = -1;
};

/// Replaces the file whole or not at all, creating its folder: the bytes go to a new file beside it, which is then
/// renamed over the name, and the folder is synced. A link at the name is replaced, not followed, and a write cut short
/// leaves the old file. The new file keeps the mode of the one it replaces. Within the data folder, a folder at the
/// name is logged and set aside first. Throws std::runtime_error when it cannot.
void Write(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Usual);

/// Adds a record, one or more lines, at the end of a regular file, creating it, and never waits for a reader. The
/// record is added whole or not at all, and starts a line of its own even after a record that a kill cut short.
/// Throws Unusable, leaving it as it is, when anything else stands at the name, a file that has another name too
/// (which the record would change), or the file cannot be opened; false when the record was not added to it.
bool Append(const std::filesystem::path& file, std::string_view record);

/// When the regular file at the name holds more than `largest` bytes, renames it to "<file>.old", over the one before.
/// Anything else at "<file>.old" (a folder) is logged and set aside first. Throws std::runtime_error when it cannot.
void Retire(const std::filesystem::path& file, std::uintmax_t largest);

/// Whether a regular file is at the name, reached as Read reaches it.
bool IsFile(const std::filesystem::path& file);

/// Whether a folder is at the name; within the data folder, not a link to one.
bool IsFolder(const std::filesystem::path& folder);

/// Makes the folder and those on its way, as a write makes a file's folder. Throws Unusable when it cannot.
void MakeFolder(const std::filesystem::path& folder);

/// Gives what is at the name, a file or a link, another name, which must be free; a link is not followed. False when
/// nothing is there. Throws std::runtime_error when it cannot, or when a folder is there.
bool Link(const std::filesystem::path& file, const std::filesystem::path& name);

/// Renames the file, or whatever is at its name, over `to`; a link at either name is not followed. `to`'s folder is
/// not made. Throws std::runtime_error when it cannot.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// Renames a damaged file to "<file>.damaged", or "<file>.damaged-2" and on when that is taken, so that it can be
/// looked at later and a new one can take its place. Gives the new name; throws std::runtime_error when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// The names in the folder, in order, without "." and ".."; none when it is not there. Throws Unusable when it cannot
/// be read.
std::vector<std::string> List(const std::filesystem::path& folder);

/// Removes the file with every copy of it beside it: the temporaries of writes cut short, even those of a write
/// still running, and the copies set aside. Throws std::runtime_error when one of them stays.
void Remove(const std::filesystem::path& file);

/// A folder "<prefix><process>-<random>" of the data folder for files that are made to take their places together. It
/// is removed with what it holds when the workspace ends; one whose run was killed is removed by RemoveLeftWorkspaces,
/// since the workspace holds a lock on its folder for as long as it lasts.
class Workspace {
public:
    /// Throws std::runtime_error when the folder cannot be made.
    Workspace(const std::filesystem::path& in, std::string_view prefix);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    /// Holds the lock.
    int descriptor = -1;
};

/// Removes the workspaces named with the prefix in the folder that no running workspace holds.
void RemoveLeftWorkspaces(const std::filesystem::path& in, std::string_view prefix);

} // namespace Engine::Files
