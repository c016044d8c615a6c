/*
 * Exercises the device's file storage, the preferences and device id kept in it, and the lookup of
 * hosts, resources and scenes. The file tests put something unexpected at a path, call a Files
 * function, and check both its answer and what is left on disk. Start begins a new run, so what is
 * still there after it has been through the disk. Damages feeds the same broken entries to two
 * tests, while FullDisk and Held imitate a full disk and a working writer for as long as they
 * live.
 */
#include "engine/device/Device.h"

#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/Resources.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/testing/gtest/Permissions.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace Engine {
namespace {

using DeviceState = EngineTest;

TEST_F(DeviceState, PreferencesAndTheIdSurviveARestartAndADamagedFileStopsNothing)
{
    const std::string id = Device::Id();
    Preferences::SetInt("step", 2);
    Preferences::SetString("name", "Zé");
    Start();
    EXPECT_EQ(Device::Id(), id);
    EXPECT_EQ(Preferences::GetInt("step"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "Zé");
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);

    ExpectLogged("is not a JSON object: starting without preferences");
    // Brackets that open 100,000 levels and never close are a hard case for a parser that
    // recurses: loading has to end in the logged message, not in an exhausted stack.
    Files::Write(Device::DataFolder() / "preferences.json", std::string(100'000, '['));
    Start();
    EXPECT_FALSE(Preferences::HasKey("step"));
}

namespace fs = std::filesystem;

/// The kinds of things found in place of a stored file, each made at a name by its function.
const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> Damages{
    {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    {"a link to a pipe",
     [](const fs::path& file) {
         ASSERT_EQ(mkfifo((file.string() + ".pipe").c_str(), 0600), 0);
         fs::create_symlink(file.string() + ".pipe", file);
     }},
    // Only looked at, never opened.
    {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    // A link may lead anywhere, even where its file reads well.
    {"a link to a file",
     [](const fs::path& file) {
         // The contents would be valid for either file, a well-formed id or readable preferences,
         // so a refusal can only come from the link itself.
         std::ofstream(file.string() + ".target")
             << (file.filename() == "device-id" ? "01234567-89ab-cdef-0123-456789abcdef" : R"({"step": 1})");
         fs::create_symlink(file.string() + ".target", file);
     }},
    {"a dangling link", [](const fs::path& file) { fs::create_symlink(file.string() + ".nowhere", file); }},
    {"too large", [](const fs::path& file) { Files::Write(file, std::string(2000, 'x')); }},
};

// Read has three outcomes here: the bytes, nullopt where nothing is found, and Unusable where
// something stands that must not be read. The bound is inclusive: 1000 bytes pass a bound of 1000,
// the 2000 bytes of the last damage do not.
TEST_F(DeviceState, OnlyARegularFileWithinItsBoundIsRead)
{
    const fs::path folder = Device::DataFolder() / "reads";
    fs::create_directories(folder);
    EXPECT_EQ(Files::Read(folder / "absent", 1000), std::nullopt);
    Files::Write(folder / "plain", std::string(1000, 'x'));
    EXPECT_EQ(Files::Read(folder / "plain", 1000), std::string(1000, 'x'));
    // Outside the data folder a link is the player's own, and followed.
    const QTemporaryDir outsideDir;
    const fs::path outside = outsideDir.path().toStdString();
    fs::create_symlink(folder / "plain", outside / "link");
    EXPECT_EQ(Files::Read(outside / "link", 1000), std::string(1000, 'x'));
    fs::create_symlink(outside / "nowhere", outside / "dangling");
    EXPECT_EQ(Files::Read(outside / "dangling", 1000), std::nullopt);

    for (const auto& [kind, make] : Damages) {
        SCOPED_TRACE(kind);
        const fs::path file = folder / kind;
        make(file);
        EXPECT_THROW(Files::Read(file, 1000), Files::Unusable);
        if (kind != "too large")
            EXPECT_THROW(Files::Input{file}, Files::Unusable);
    }
}

TEST_F(DeviceState, AnAppendOnlyGrowsARegularFileThatItCanOpen)
{
    const fs::path folder = Device::DataFolder() / "appends";
    fs::create_directories(folder);
    // No reader waits at the pipe, and a write to it would block.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_THROW(Files::Append(folder / "pipe", "line\n"), Files::Unusable);
    // Only looked at, never opened.
    fs::create_symlink("/dev/null", folder / "device");
    EXPECT_THROW(Files::Append(folder / "device", "line\n"), Files::Unusable);
    EXPECT_TRUE(Files::Append(folder / "journal", "one\n"));
    EXPECT_TRUE(Files::Append(folder / "journal", "two\n"));
    EXPECT_EQ(Files::Read(folder / "journal", 100), "one\ntwo\n");

    fs::permissions(folder / "journal", fs::perms::none);
    // Root passes over mode bits, so the refusal below can only be relied on while permissions are
    // obeyed.
    const ObeyingPermissions obeying;
    EXPECT_THROW(Files::Append(folder / "journal", "three\n"), Files::Unusable);
}

/// Holds files to the size given while it lives, as a full disk does: a write past it is cut short.
struct FullDisk {
    // Lowers only the soft limit. A process without privileges can't raise a lowered hard limit
    // again, so the destructor could not restore it. The limit covers the whole process: keep the
    // scope down to the write under test.
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk()
    {
        // The limit goes back first. With the signal's old handling restored under the low limit,
        // a write past it could end the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignored);
    }

    // Both members are initialised before the constructor's body runs, so the signal is already
    // ignored when the limit drops.
    rlimit before{};
    // The write fails rather than ending the process.
    void (*ignored)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// Append answers false for a write cut short and takes back the part that got in, so only a kill
// can leave half a record behind.
TEST_F(DeviceState, ARecordIsAppendedWholeOrNotAtAllAndNeverGluedToOneCutShort)
{
    const fs::path journal = Device::DataFolder() / "journal.jsonl";
    const std::string first = R"({"n": 1})"
                              "\n";
    const std::string second = R"({"n": 2, "padding": "................................"})"
                               "\n";
    ASSERT_TRUE(Files::Append(journal, first));
    {
        // Room for part of the second record only.
        const FullDisk full(first.size() + 10);
        // The first record takes 9 bytes, so the limit is 19: ten bytes of the second record fit
        // and the rest do not.
        EXPECT_FALSE(Files::Append(journal, second));
    }
    EXPECT_EQ(Files::Read(journal, 1000), first);
    ASSERT_TRUE(Files::Append(journal, second));
    EXPECT_EQ(Files::Read(journal, 1000), first + second);

    // A kill in the middle of a record.
    std::ofstream(journal, std::ios::app) << R"({"n": 3, "cut)";
    // The last line has no line end, so the append puts one in before its record. The cut line
    // stays as a broken line of its own, and the new one can still be parsed.
    ASSERT_TRUE(Files::Append(journal, first));
    EXPECT_EQ(Files::Read(journal, 1000), first + second +
                                              R"({"n": 3, "cut)"
                                              "\n" +
                                              first);
}

// A hard link is a regular file, and what is written into it shows under its other name too. An
// append would change the shared bytes and so is refused; a write puts a new file at the name,
// which leaves the bytes outside untouched.
TEST_F(DeviceState, AFileWithASecondNameOutsideIsNeverChangedThroughTheDataFolder)
{
    const QTemporaryDir outsideDir;
    const fs::path outside = fs::path(outsideDir.path().toStdString()) / "mine";
    std::ofstream(outside) << "someone else's\n";
    for (const char* name : {"journal.jsonl", "file.json"})
        fs::create_hard_link(outside, Device::DataFolder() / name);

    EXPECT_THROW(Files::Append(Device::DataFolder() / "journal.jsonl", "line\n"), Files::Unusable);
    Files::Write(Device::DataFolder() / "file.json", "mine");
    EXPECT_EQ(Files::Read(Device::DataFolder() / "file.json", 100), "mine");
    EXPECT_EQ(Files::Read(outside, 100), "someone else's\n");
}

// Retire moves a journal to the old name only once it is longer than the bound. The line is 99
// characters and a line end, exactly 100 bytes, so the first call leaves it; two more bytes make
// 102, and the second call moves it.
TEST_F(DeviceState, AJournalPastItsBoundIsRetiredOverWhatStandsAtTheOldName)
{
    const fs::path journal = Device::DataFolder() / "journal.jsonl";
    const fs::path old = journal.string() + ".old";
    const std::string line = std::string(99, 'x') + '\n';
    Files::Write(journal, line);
    Files::Retire(journal, 100);
    EXPECT_EQ(Files::Read(journal, 1000), line);

    fs::create_directories(old / "inside");
    Files::Append(journal, "y\n");
    Files::Retire(journal, 100);
    EXPECT_EQ(Files::Read(journal, 1000), std::nullopt);
    EXPECT_EQ(Files::Read(old, 1000), line + "y\n");
    EXPECT_TRUE(fs::is_directory(old.string() + ".damaged/inside"));
    EXPECT_EQ(CountLogged("journal.jsonl.old is a folder: it is kept as journal.jsonl.old.damaged"), 1);

    // A journal retired before is replaced; a link at the journal's name is no journal of ours.
    Files::Write(journal, std::string(101, 'z'));
    Files::Retire(journal, 100);
    EXPECT_EQ(Files::Read(old, 1000), std::string(101, 'z'));
    // The link leads to 101 bytes, past the bound, so a Retire that followed it would have
    // something to move. The link still standing shows that it was not followed.
    fs::create_symlink(old, journal);
    Files::Retire(journal, 100);
    EXPECT_TRUE(fs::is_symlink(journal));
    EXPECT_EQ(Files::Read(old, 1000), std::string(101, 'z'));
}

// Write puts a new file at the name rather than opening what stands there. That is why a link is
// replaced instead of followed, and why the mode of a replaced file has to be carried over on
// purpose.
TEST_F(DeviceState, AWriteReplacesALinkOrWhatIsNoFileAndKeepsTheModeOfTheFileItReplaces)
{
    const fs::path folder = Device::DataFolder() / "writes";
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    Files::Write(folder / "target", "kept");
    const auto modeOf = [](const fs::path& file) { return fs::symlink_status(file).permissions() & fs::perms::all; };
    constexpr auto OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (const char* target : {"pipe", "target"}) {
        const fs::path link = folder / (std::string(target) + ".link");
        fs::create_symlink(folder / target, link);
        Files::Write(link, "new", Files::Access::OwnerOnly);
        EXPECT_FALSE(fs::is_symlink(link));
        EXPECT_EQ(Files::Read(link, 100), "new");
        EXPECT_EQ(modeOf(link), OwnerOnly);
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    EXPECT_EQ(Files::Read(folder / "target", 100), "kept");

    // The player's own mode stays, but the game may always read and write its file, and a file that holds
    // credentials is never more than its owner's.
    const std::tuple<fs::perms, Files::Access, fs::perms> modes[]{
        {OwnerOnly, Files::Access::Usual, OwnerOnly},
        {fs::perms::owner_read | fs::perms::group_read, Files::Access::Usual, OwnerOnly | fs::perms::group_read},
        {fs::perms::none, Files::Access::Usual, OwnerOnly},
        {OwnerOnly | fs::perms::group_read | fs::perms::others_read, Files::Access::OwnerOnly, OwnerOnly},
    };
    // For example, 0440 with usual access becomes 0640: the owner gains writing and the group
    // keeps reading. With OwnerOnly, 0644 becomes 0600. The rows share one file, so each sets its
    // starting mode first.
    for (const auto& [given, access, kept] : modes) {
        fs::permissions(folder / "target", given);
        Files::Write(folder / "target", "again", access);
        EXPECT_EQ(modeOf(folder / "target"), kept);
    }

    // A folder is kept aside, where otherwise every write would fail.
    fs::create_directories(folder / "folder" / "inside");
    Files::Write(folder / "folder", "x");
    EXPECT_EQ(Files::Read(folder / "folder", 100), "x");
    EXPECT_TRUE(fs::is_directory(folder / "folder.damaged" / "inside"));
    EXPECT_EQ(CountLogged("folder is a folder: it is kept as folder.damaged, and a new file takes its place"), 1);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();

    // Outside the data folder nothing is set aside.
    const QTemporaryDir outsideDir;
    const fs::path outside = outsideDir.path().toStdString();
    fs::create_directory(outside / "folder");
    EXPECT_THROW(Files::Write(outside / "folder", "x"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(outside / "folder"));
}

// Crosses 4 damages, 13 uses and 2 depths, which makes 104 rounds. In each, the damaged entry has
// to end up as google.damaged, the use has to go on with a new folder, and the files that a link
// leads to have to stay as they were.
TEST_F(DeviceState, AFolderOnTheWayThatIsALinkOrNoFolderIsKeptAsideAndNothingOutsideChanges)
{
    const QTemporaryDir outsideDir;
    const fs::path outside = outsideDir.path().toStdString();
    const auto makeOutside = [&] {
        fs::remove_all(outside / "folder");
        fs::create_directories(outside / "folder");
        Files::Write(outside / "folder" / "file", "someone else's");
        Files::Write(outside / "folder" / "journal", "someone else's");
    };
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages{
        {"a link to a folder outside", [&](const fs::path& at) { fs::create_symlink(outside / "folder", at); }},
        {"a dangling link", [&](const fs::path& at) { fs::create_symlink(outside / "nowhere", at); }},
        {"a file", [](const fs::path& at) { Files::Write(at, "not a folder"); }},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    };
    // Each use gets the damaged folder as its parent. Since an empty folder takes its place, a
    // read finds nothing, an input throws, a list is empty and an append starts a new journal.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> uses{
        {"a read", [](const fs::path& in) { EXPECT_EQ(Files::Read(in / "file", 100), std::nullopt); }},
        {"an input", [](const fs::path& in) { EXPECT_THROW(Files::Input(in / "file"), Files::Unusable); }},
        {"a write", [](const fs::path& in) { Files::Write(in / "file", "mine"); }},
        {"an append", [](const fs::path& in) { EXPECT_TRUE(Files::Append(in / "journal", "mine\n")); }},
        {"a removal", [](const fs::path& in) { Files::Remove(in / "file"); }},
        {"a retirement", [](const fs::path& in) { Files::Retire(in / "journal", 0); }},
        {"a look for a file", [](const fs::path& in) { EXPECT_FALSE(Files::IsFile(in / "file")); }},
        {"a look for a folder", [](const fs::path& in) { EXPECT_FALSE(Files::IsFolder(in / "file")); }},
        {"a list", [](const fs::path& in) { EXPECT_THAT(Files::List(in), testing::IsEmpty()); }},
        {"a folder made", [](const fs::path& in) { Files::MakeFolder(in / "inner"); }},
        {"a second name",
         [](const fs::path& in) { EXPECT_FALSE(Files::Link(in / "file", Device::DataFolder() / "second")); }},
        {"a move into it",
         [](const fs::path& in) {
             Files::Write(Device::DataFolder() / "moved", "mine");
             Files::Move(Device::DataFolder() / "moved", in / "file");
         }},
        {"a workspace", [](const fs::path& in) { Files::Workspace{in, "work-"}; }},
    };
    int count = 0;
    for (const char* depth : {"google", "deeper/google"}) {
        for (const auto& [kind, damage] : damages) {
            for (const auto& [use, run] : uses) {
                SCOPED_TRACE(fmt::format("{} at {}, then {}", kind, depth, use));
                // What the last round left must go, or an old google.damaged would satisfy the
                // check below by itself. Removing a link this way takes the link, not what it
                // leads to.
                fs::remove_all(Device::DataFolder() / "deeper");
                fs::remove_all(Device::DataFolder() / "google");
                fs::remove_all(Device::DataFolder() / "google.damaged");
                fs::remove_all(Device::DataFolder() / "second");
                makeOutside();
                const fs::path folder = Device::DataFolder() / depth;
                fs::create_directories(folder.parent_path());
                damage(folder);

                // A move needs its folder, which it does not make.
                if (use == "a move into it")
                    Files::MakeFolder(folder);
                run(folder);
                EXPECT_EQ(Files::Read(outside / "folder" / "file", 100), "someone else's");
                EXPECT_EQ(Files::Read(outside / "folder" / "journal", 100), "someone else's");
                EXPECT_TRUE(fs::exists(fs::symlink_status(folder.string() + ".damaged")));
                EXPECT_FALSE(fs::is_symlink(folder));
                ++count;
            }
        }
    }
    EXPECT_EQ(CountLogged(", not a folder: it is kept as google.damaged, and a new folder takes its place"), count);
    // Only one of the four damages is a plain file, so its message comes 104 / 4 = 26 times.
    EXPECT_EQ(CountLogged("google is a file, not a folder"), count / int(damages.size()));
}

/// Holds a lock on a file or folder, as its maker does while it uses it.
struct Held {
    // The entry must exist, since nothing is made here; opening for reading works for a folder as
    // for a file. The lock belongs to this opening and not to the process, so code in the same
    // process that opens the entry anew finds it locked.
    explicit Held(const fs::path& what) : descriptor(::open(what.c_str(), O_RDONLY | O_CLOEXEC))
    {
        EXPECT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0) << what;
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { ::close(descriptor); }

    int descriptor;
};

// The first access to a folder in a run sweeps out temporaries, named file.process-number.new,
// whose lock nobody holds. Remove goes further: it also takes the copies kept aside and
// temporaries still in use, so that no copy of the secret outlives its file.
TEST_F(DeviceState, WhatKilledWritesLeftIsRemovedAndARemovalTakesEveryCopy)
{
    // No process has a number this large.
    constexpr int Gone = 99'999'999;
    const fs::path folder = Device::DataFolder() / "google";
    Files::Write(folder / "token", "secret");
    // Under a process namespace every run has the same number, and other processes run with the numbers of dead
    // writers: only a writer's lock tells that it still writes.
    const std::vector<std::string> left{fmt::format("token.{}-1.new", Gone), fmt::format("other.{}-12.new", Gone),
                                        fmt::format("token.{}-6.new", ::getpid()),
                                        fmt::format("token.{}-1.new", ::getppid())};
    const std::string writing = fmt::format("token.{}-7.new", ::getpid());
    // The first is protected by its lock, the others by their names: no process and count, no
    // count, a count that is no digit, and no file name in front.
    const std::vector<std::string> kept{writing, "token.new", fmt::format("token.{}.new", Gone),
                                        fmt::format("token.{}-x.new", Gone), fmt::format(".{}-1.new", Gone)};
    for (const std::string& name : left)
        Files::Write(folder / name, "secret");
    for (const std::string& name : kept)
        Files::Write(folder / name, "secret");
    fs::create_symlink("/dev/null", folder / fmt::format("link.{}-2.new", ::getpid()));
    std::optional<Held> writer(std::in_place, folder / writing);
    // The first time in a run that the folder is reached.
    Start();
    EXPECT_EQ(Files::Read(folder / "token", 100), "secret");
    for (const std::string& name : left)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / fmt::format("link.{}-2.new", ::getpid()))));
    // Once its writer is gone, the next run removes it.
    writer.reset();
    Start();
    // Only the side effect matters: the read reaches the folder and so sets off this run's sweep.
    Files::Read(folder / "token", 100);
    EXPECT_FALSE(fs::exists(folder / writing));

    for (const std::string& name :
         {fmt::format("token.{}-2.new", Gone), writing, std::string("token.damaged"), std::string("token.damaged-2")})
        Files::Write(folder / name, "secret");
    writer.emplace(folder / writing);
    fs::create_directories(folder / "token.damaged-3" / "inside");
    // These begin like the token's own names but belong to other files, so matching by prefix
    // alone would delete too much.
    Files::Write(folder / "token.damagedness", "mine");
    Files::Write(folder / "tokens", "mine");
    Files::Remove(folder / "token");
    std::vector<std::string> remaining;
    for (const auto& entry : fs::directory_iterator(folder))
        remaining.push_back(entry.path().filename().string());
    // Only the names of other files stay, and a temporary that its writer still holds goes too.
    EXPECT_THAT(remaining,
                testing::UnorderedElementsAre("token.new", kept[2], kept[3], kept[4], "token.damagedness", "tokens"));
}

// RemoveLeftWorkspaces goes by name first, which is the prefix, perhaps a process number, and six
// characters, and then by the lock. The live workspace and the first left one carry the same
// process number, so only the lock tells them apart.
TEST_F(DeviceState, AWorkspaceLastsAsLongAsItsMakerHoldsIt)
{
    const fs::path folder = Device::DataFolder();
    std::optional<Files::Workspace> workspace(std::in_place, folder, "work-");
    const fs::path made = workspace->Path();
    EXPECT_THAT(made.filename().string(), testing::MatchesRegex(fmt::format("work-{}-......", ::getpid())));
    Files::Write(made / "deeper" / "file", "staged");
    // Named as a workspace that this process made, but held by nobody, as after a kill under a process namespace.
    const std::vector<std::string> left{fmt::format("work-{}-a1B2c3", ::getpid()), "work-x1Y2z3"};
    // None fits the pattern: notes has five characters, works lacks the dash, and the last has
    // another part after its six characters.
    const std::vector<std::string> kept{"work-notes", "works", "work-1-a1B2c3-4"};
    for (const auto& name : left)
        Files::Write(folder / name / "deeper" / "file", "left");
    for (const auto& name : kept)
        Files::Write(folder / name / "file", "the player's");
    // A link inside is removed, not followed.
    const QTemporaryDir outsideDir;
    const fs::path outside = outsideDir.path().toStdString();
    Files::Write(outside / "file", "someone else's");
    fs::create_symlink(outside, folder / left[0] / "link");

    Files::RemoveLeftWorkspaces(folder, "work-");
    EXPECT_EQ(Files::Read(made / "deeper" / "file", 100), "staged");
    for (const auto& name : left)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(folder / name / "file")) << name;
    EXPECT_EQ(Files::Read(outside / "file", 100), "someone else's");

    workspace.reset();
    EXPECT_FALSE(fs::exists(made));
}

// Setting aside needs a longer name, and .damaged alone adds 8 characters to the 254. SetAside
// must give up with an exception instead of trying further numbers without end, and must leave the
// file in place.
TEST_F(DeviceState, ASetAsideEndsWhereNoNameIsFree)
{
    // One byte short of the longest name, so that no copy's name can be had.
    const fs::path file = Device::DataFolder() / std::string(254, 'n');
    std::ofstream(file) << "x";
    EXPECT_THROW(Files::SetAside(file), std::runtime_error);
    EXPECT_EQ(Files::Read(file, 1), "x");
}

TEST_F(DeviceState, TheDeviceStartsOverWhatStandsInPlaceOfItsFilesAndKeepsItAside)
{
    // Each round starts the device twice: the first Start meets the damage and the device begins
    // anew, the second shows that the new files are read back.
    for (const auto& [kind, make] : Damages) {
        SCOPED_TRACE(kind);
        fs::create_directories(Device::DataFolder());
        for (const char* name : {"preferences.json", "device-id"})
            make(Device::DataFolder() / name);
        // A device id of 2000 bytes is as damaged as readable preferences just past their bound.
        if (kind == "too large")
            Files::Write(Device::DataFolder() / "preferences.json",
                         fmt::format("{:<{}}", R"({"step": 1})", (8 << 20) + 1));

        // For the last kind the preferences are valid JSON padded with spaces to 8,388,609 bytes,
        // one past 8 MiB, so only their size can be the reason for the refusal.
        Start();
        EXPECT_FALSE(Preferences::HasKey("step"));
        Preferences::SetInt("step", 3);
        Preferences::Save();
        const std::string id = Device::Id();
        EXPECT_EQ(id.size(), 36);
        Start();
        EXPECT_EQ(Preferences::GetInt("step"), 3);
        EXPECT_EQ(Device::Id(), id);
        for (const char* name : {"preferences.json", "device-id"})
            EXPECT_TRUE(fs::exists(fs::symlink_status(Device::DataFolder() / (name + std::string(".damaged")))));
        fs::remove_all(Device::DataFolder());
    }
    EXPECT_EQ(CountLogged("starting without preferences, and it is kept as preferences.json.damaged"),
              int(Damages.size()));
    EXPECT_EQ(CountLogged("the device takes a new id, and the file is kept as device-id.damaged"), int(Damages.size()));
}

// A web host takes the server's scheme, address and port and keeps its path and query. A ws host
// takes the address only and keeps its scheme and its port, 2567 rather than 99.
TEST_F(DeviceState, OneServerTakesThePlaceOfEveryHost)
{
    Settings::Override({{"hosts", {{"legal", "https://legal.test/terms?app={0}"}, {"rooms", "ws://rooms.test:2567"}}}});
    Settings::UseServer("http://127.0.0.1:99");
    EXPECT_EQ(Settings::Host("legal"), "http://127.0.0.1:99/terms?app={0}");
    EXPECT_EQ(Settings::Host("rooms"), "ws://127.0.0.1:2567");
    EXPECT_THROW(Settings::Host("unknown"), std::runtime_error);
}

TEST_F(DeviceState, OutsideNamesReachNeitherOtherFoldersNorLocalPrograms)
{
    EXPECT_TRUE(Resources::LoadBytes("Icons/cash"));
    // Icons/cash exists, as the line before shows, so this name is refused for its dots and not
    // for want of a file.
    EXPECT_FALSE(Resources::LoadBytes("Art/../Icons/cash"));
    EXPECT_FALSE(Resources::LoadTemplate("../scenes/KitFixture"));

    Device::OpenUrl("file:///bin/sh");
    Device::OpenUrl("https://store.test/");
    EXPECT_EQ(CountLogged("Opened"), 1);
}

// KitFixture is loaded with no Step in between, so LoadScene has to return it ready even then;
// OtherFixture gets five steps first. Preparing a scene that doesn't exist raises nothing, and the
// failure shows only as a null from LoadScene.
TEST_F(DeviceState, AScenePreparedAsideIsReadyWhenItIsWantedAtOnceOrLater)
{
    Resources::PrepareScene("KitFixture");
    Resources::PrepareScene("OtherFixture");
    Resources::PrepareScene("NoSuchScene");
    const Template* kit = Resources::LoadScene("KitFixture");
    ASSERT_TRUE(kit);
    EXPECT_TRUE(kit->isReady()) << kit->errorString().toStdString();
    EXPECT_FALSE(Resources::LoadScene("NoSuchScene"));

    Step(5);
    Await(Scenes::Load("OtherFixture"));
    EXPECT_TRUE(Scenes::IsLoaded("OtherFixture"));
}

} // namespace
} // namespace Engine
