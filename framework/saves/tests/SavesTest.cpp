/*
 * Checks that a restore replaces the game's files and preferences together or leaves both alone,
 * and that damaged, oversized or non-regular files among the local saves neither stop a start nor
 * fill the memory. The tests change the data folder on disk, act through VNAppCore, and then
 * compare contents, recorded module calls and log counts. Calling Start and then StartUp plays the
 * part of the next launch over the same data folder.
 */
#include "engine/device/Files.h"
#include "framework/app/tests/AppTest.h"
#include "framework/saves/VNLocalSave.h"
#include "framework/storage/VNPlayerPrefs.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace VNCore {
namespace {

using namespace testing;

struct Saves : Testing::AppTest {
    /// Starts the game with a file of its own, and takes a save that the game then moves on from.
    SaveFile SaveAndPlayOn()
    {
        // The file is named before the start-up, so that the save taken below carries it along
        // with the preferences.
        game->files = {Own()};
        StartUp();
        Store("saved");
        SaveFile save = VNAppCore::SaveArchive()->CreateSave();
        Store("later");
        return save;
    }

    // Puts the same text in both places that a restore must bring back, so that Stored() reads
    // "saved saved" or "later later" when they agree and a mix such as "saved later" gives away a
    // restore that did half its work.
    void Store(const std::string& text)
    {
        Files::Write(Own(), text);
        VNPlayerPrefs::Set("text", text);
    }

    // A file that cannot be read makes value() throw, which fails the test instead of passing for
    // empty text.
    std::string Stored() const
    {
        return Files::Read(Own(), 64 << 20).value() + ' ' + VNPlayerPrefs::Get<std::string>("text");
    }
    std::string Own() const { return Device::DataFolder() / "A.txt"; }
};

TEST_F(Saves, ARestoreShutsDownReplacesTheFilesAndRelaunches)
{
    const SaveFile save = SaveAndPlayOn();
    VNAppCore::SaveArchive()->RestoreSave(save);
    // The modules shut down in the reverse of the order in which they were initialized. No second
    // initA is in the list yet, so the relaunch has not reached the modules when RestoreSave
    // returns; the stepping at the end of the test waits for it.
    EXPECT_EQ(game->calls, "initA initB persistA persistB shutdownB shutdownA ");
    EXPECT_EQ(Stored(), "saved saved");
    EXPECT_EQ(VNAppCore::SaveArchive()->GetCurrentSaveId(), save.Header.CloudSaveID);
    StepUntilScene("EmptyBootstrap", 1);
}

TEST_F(Saves, ARefusedOrUnwritableSaveChangesNothingAndLeavesTheAppRunning)
{
    // SaveAndPlayOn runs once and its result is copied four times, so each copy differs from a
    // good save in just one respect.
    std::vector<SaveFile> saves(4, SaveAndPlayOn());
    ++saves[0].Header.GameFixtureVersion;
    ++saves[1].Header.LibraryFixtureVersion;
    // Nothing in this test creates the folder zzz, so there is no place to put this file.
    saves[2].FilesInSave[Device::DataFolder() / "zzz/no folder"] = "x";
    // A folder of the data folder that is a link leads outside it.
    const QTemporaryDir outside;
    const std::filesystem::path outsideFile = outside.path().toStdString() + "/file";
    Files::Write(outsideFile, "someone else's");
    std::filesystem::create_symlink(outside.path().toStdString(), Device::DataFolder() / "linked");
    saves[3].FilesInSave[Device::DataFolder() / "linked/file"] = "x";
    for (const SaveFile& save : saves)
        EXPECT_THROW(VNAppCore::SaveArchive()->RestoreSave(save), std::exception);
    // Each of the four also contains a good copy of A.txt, which must not have been put in place
    // before the refusal.
    EXPECT_EQ(Stored(), "later later");
    EXPECT_EQ(Files::Read(outsideFile, 100), "someone else's");
    // The link itself was moved aside under a new name. It is still a link, and the file behind it
    // kept its contents.
    EXPECT_TRUE(std::filesystem::is_symlink(Device::DataFolder() / "linked.damaged"));
    EXPECT_TRUE(VNAppCore::IsInitialized());
}

TEST_F(Saves, WhatARestoreKilledBeforeItsEndStagedIsRemovedAtTheNextStart)
{
    // Under a process namespace the next start has the number of the killed one.
    const std::vector<std::string> left{"restore-99999999-a1B2c3", fmt::format("restore-{}-a1B2c3", getpid()),
                                        "restore-x1Y2z3"};
    // The parent process lives as long as this test does, so its number stands for a restore that
    // is still running.
    const std::string running = fmt::format("restore-{}-d4E5f6", getppid());
    // The removed folders end in six letters and digits. "notes" has only five characters and
    // "restores" has no dash, so these two must not be taken for leftovers.
    const std::vector<std::string> kept{running, "restore-notes", "restores"};
    for (const auto& name : left)
        Files::Write(Device::DataFolder() / name / "0.new", "a copy of the player's database");
    for (const auto& name : kept)
        Files::Write(Device::DataFolder() / name / "0.new", "in use");
    // A restore that runs holds its folder.
    const int held = open((Device::DataFolder() / running).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A flock belongs to the open file description, so it also holds against another open within
    // this same process. LOCK_NB makes a lock that is already taken fail the test at once instead
    // of hanging it.
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    Start();
    StartUp();
    // Closing the descriptor gives up the lock, so it has to stay open until the start-up is over.
    close(held);
    for (const auto& name : left)
        EXPECT_FALSE(std::filesystem::exists(Device::DataFolder() / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(Device::DataFolder() / name / "0.new")) << name;
}

TEST_F(Saves, AFailureHalfWayPutsTheEarlierFilesBack)
{
    const auto folder = options.dataFolder / "zzz";
    std::filesystem::create_directory(folder);
    // The folder is there when the restore begins and disappears in this callback, so the failure
    // comes after the restore is under way. An empty folder is all that remove can delete, so
    // nothing may have been put into zzz by then.
    arguments.SaveArchiveEvents.SaveRestoring = [&] { std::filesystem::remove(folder); };
    SaveFile save = SaveAndPlayOn();
    // "new" can be written but "zzz/last" cannot. Undoing the restore therefore means two things:
    // A.txt gets its later text back, and "new", which did not exist before, is deleted.
    save.FilesInSave[options.dataFolder / "new"] = save.FilesInSave[folder / "last"] = "x";

    EXPECT_THROW(VNAppCore::SaveArchive()->RestoreSave(save), std::runtime_error);
    EXPECT_EQ(Stored(), "later later");
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "new"));
    // The modules were shut down for the restore, so the app starts again on the files that it had.
    StepUntilScene("EmptyBootstrap", 1);
}

TEST_F(Saves, ARestoreReplacesALinkWithoutFollowingItAndPutsItBackAfterAFailure)
{
    const auto folder = options.dataFolder / "zzz";
    std::filesystem::create_directory(folder);
    // The callback holds this by reference, so one start-up serves both the failing restore and
    // the one that succeeds.
    bool fails = true;
    arguments.SaveArchiveEvents.SaveRestoring = [&] {
        if (fails)
            std::filesystem::remove(folder);
    };
    SaveFile save = SaveAndPlayOn();
    save.FilesInSave[folder / "last"] = "x";
    const QTemporaryDir outside;
    const std::filesystem::path outsideFile = outside.path().toStdString() + "/file";
    Files::Write(outsideFile, "someone else's");
    // The save already holds A.txt as a regular file with the text "saved". Only now does a link
    // to a file outside take its place.
    std::filesystem::remove(Own());
    std::filesystem::create_symlink(outsideFile, Own());

    EXPECT_THROW(VNAppCore::SaveArchive()->RestoreSave(save), std::runtime_error);
    EXPECT_EQ(std::filesystem::read_symlink(Own()), outsideFile);
    // The failed restore shut the modules down, so the app has to come up again before the second
    // attempt.
    StepUntilScene("EmptyBootstrap", 1);

    fails = false;
    // The callback deleted the folder during the first attempt, and without it "zzz/last" would
    // fail again.
    std::filesystem::create_directory(folder);
    VNAppCore::SaveArchive()->RestoreSave(save);
    EXPECT_EQ(Files::Read(Own(), 100), "saved");
    // Had the restore written through the link, A.txt would also read "saved", so only the outside
    // file tells the two cases apart.
    EXPECT_EQ(Files::Read(outsideFile, 100), "someone else's");
}

TEST_F(Saves, SavingAgainReplacesTheLocalSaveWhichTheNextStartFindsBesideADamagedOne)
{
    StartUp();
    for (const char* information : {"first", "second"}) {
        game->information = information;
        VNAppCore::LocalSave()->Save();
    }
    // ElementsAre also fixes the length of the list, so a leftover "first" would fail the match.
    const auto onlyTheSecond = ElementsAre(Field(&SaveFileInfo::GameInformation, "second"));
    EXPECT_THAT(VNAppCore::LocalSave()->GetSaveFiles(), onlyTheSecond);

    const auto damaged = VNAppCore::LocalSaveFilePath() / "damaged.vnsavearchive";
    // An opening brace alone is JSON that breaks off, so no header can be read from it.
    Files::Write(damaged, "{");
    Start();
    StartUp();
    EXPECT_THAT(VNAppCore::LocalSave()->GetSaveFiles(), onlyTheSecond);
    // The start has already renamed the damaged file, and asking for it under its old name is an
    // error of the caller.
    EXPECT_THROW(VNAppCore::LocalSave()->Load({"", damaged}), ArgumentException);
    EXPECT_EQ(Files::Read(damaged.string() + ".damaged", 64 << 20), "{");
    EXPECT_EQ(CountLogged("Skipping the save"), 1);
    // Kept aside, it is met once.
    Start();
    StartUp();
    EXPECT_THAT(VNAppCore::LocalSave()->GetSaveFiles(), onlyTheSecond);
    // The count runs on across starts, so staying at 1 means that the last start did not come upon
    // the file again.
    EXPECT_EQ(CountLogged("Skipping the save"), 1);
}

TEST_F(Saves, TheStartReadsOnlyRegularFilesAndNoMoreOfThemThanTheirHeadersPromise)
{
    StartUp();
    const std::string saved = VNAppCore::LocalSave()->Save().ArchivePath;
    const std::string archive = Files::Read(saved, 64 << 20).value();
    // The header is JSON and the database follows it directly, so the header's last brace stands
    // just before the SQLite signature. Adding 1 turns that brace's index into a length: a brace
    // at index 99 gives 100.
    const std::size_t headerLength = archive.find("}SQLite format 3") + 1;
    const auto folder = VNAppCore::LocalSaveFilePath();

    // Opening a pipe for reading blocks until someone writes to it, and /dev/zero never ends, so a
    // start that read either of them would hang or run out of memory.
    ASSERT_EQ(mkfifo((folder / "pipe.vnsavearchive").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zeros.vnsavearchive");
    std::filesystem::create_directory(folder / "folder.vnsavearchive");
    // A save archive's files are found from its end, so one may be padded after its header.
    constexpr std::uintmax_t Hole = 2'000'000'000;
    const auto padded = folder / "padded.vnsavearchive";
    Files::Write(padded, archive.substr(0, headerLength));
    // Growing the file leaves a gap that reads as zeros, and the append then puts the contents
    // behind it. The header is at the very front and the files at the very end, with nearly
    // 2,000,000,000 bytes in between.
    std::filesystem::resize_file(padded, Hole);
    std::ofstream(padded, std::ios::app) << archive.substr(headerLength);
    std::ofstream(folder / "hole.vnsavearchive").close();
    std::filesystem::resize_file(folder / "hole.vnsavearchive", Hole);
    // An honest archive of a file as large as one may be, which only a load needs.
    Json header = ParseJson(archive.substr(0, headerLength)).value();
    header["sizes"]["VNDatabase.db"] = Hole;
    const auto large = folder / "large.vnsavearchive";
    Files::Write(large, ToText(header));
    // The file grows by exactly the size that the header now states for the database, so the
    // promise and the length agree.
    std::filesystem::resize_file(large, ToText(header).size() + Hole);

    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    Start();
    StartUp();
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is a peak that never falls, so the difference is what this start added to it. The
    // limit is 262,144 kilobytes, while reading just one of the big files whole would take about
    // 1,953,125.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "kilobytes";
    EXPECT_THAT(VNAppCore::LocalSave()->GetSaveFiles(),
                UnorderedElementsAre(Field(&SaveFileInfo::ArchivePath, saved),
                                     Field(&SaveFileInfo::ArchivePath, padded.string()),
                                     Field(&SaveFileInfo::ArchivePath, large.string())));
    VNAppCore::LocalSave()->Load({"", padded});
    EXPECT_THAT(game->calls, EndsWith("initA initB shutdownB shutdownA "));
    // These are the pipe, the link to /dev/zero, the folder and the file without a header.
    EXPECT_EQ(CountLogged("Skipping the save"), 4);
    // symlink_status looks at the link itself, so "zeros" is checked as the renamed link and not
    // as the device behind it.
    for (const char* name : {"pipe", "zeros", "folder", "hole"})
        EXPECT_TRUE(exists(symlink_status(folder / (name + std::string(".vnsavearchive.damaged"))))) << name;

    // A folder of saves that is a link leads nowhere.
    const QTemporaryDir outsideDir;
    const std::filesystem::path outside = std::filesystem::path(outsideDir.path().toStdString()) / "saves";
    // The folder's name ends in a separator.
    const std::filesystem::path saves = folder.parent_path();
    std::filesystem::rename(saves, outside);
    std::filesystem::create_symlink(outside, saves);
    Start();
    StartUp();
    EXPECT_THAT(VNAppCore::LocalSave()->GetSaveFiles(), IsEmpty());
    // The count has not moved, so nothing behind the link was examined, and the save there still
    // has its name.
    EXPECT_EQ(CountLogged("Skipping the save"), 4);
    EXPECT_TRUE(std::filesystem::is_regular_file(outside / std::filesystem::path(saved).filename()));
}

TEST_F(Saves, AHeaderTooLongOrWithTooManyFilesIsRefusedAtOnceAndOneCutShortIsNotQuoted)
{
    StartUp();
    const std::string saved = VNAppCore::LocalSave()->Save().ArchivePath;
    const std::string archive = Files::Read(saved, 64 << 20).value();
    const std::size_t headerLength = archive.find("}SQLite format 3") + 1;
    const Json header = ParseJson(archive.substr(0, headerLength)).value();
    const auto folder = VNAppCore::LocalSaveFilePath();
    // Puts a changed header in front of the unchanged contents, so that the header is the only
    // ground for a refusal.
    const auto write = [&](const std::string& name, const std::string& start) {
        Files::Write(folder / (name + ".vnsavearchive"), start + archive.substr(headerLength));
    };

    Json longText = header;
    // The text alone is as long as a whole header may be, so the quotes and the other fields push
    // the header over the limit.
    longText["gameInformationText"] = std::string(SaveFileEncoder::LARGEST_HEADER, 'x');
    write("long", ToText(longText));
    // These brackets open one level after another and never close. The length has to be what
    // refuses them, as the message counted below confirms.
    write("open", std::string(SaveFileEncoder::LARGEST_HEADER + 1, '['));
    for (const std::size_t count : {SaveFileEncoder::MOST_FILES + 1, 2 * SaveFileEncoder::MOST_FILES}) {
        Json manyFiles = header;
        for (std::size_t i = 0; i < count; ++i) {
            manyFiles["order"].push_back(fmt::format("file{}", i));
            // Empty files add nothing to the contents, so the sizes still add up and only the
            // number of files is wrong.
            manyFiles["sizes"][fmt::format("file{}", i)] = 0;
        }
        write(fmt::format("many{}", count), ToText(manyFiles));
    }
    Json secret = header;
    secret["gameInformationText"] = "[ CURRENT_AUCTION, {\"reservation\":\"ticket-0451\"} ]";
    const std::string text = ToText(secret);
    // The cut falls inside a quoted value, eight characters into the searched word, so a parser's
    // message that quoted its input would carry that word into the log.
    write("cut", text.substr(0, text.find("ticket-0451") + 8));

    Start();
    StartUp();
    EXPECT_THAT(VNAppCore::LocalSave()->GetSaveFiles(), ElementsAre(Field(&SaveFileInfo::ArchivePath, saved)));
    // Two headers are too long, two list too many files and one is cut short.
    EXPECT_EQ(CountLogged("Skipping the save"), 5);
    EXPECT_EQ(CountLogged(fmt::format("The header is longer than {} bytes", SaveFileEncoder::LARGEST_HEADER)), 2);
    EXPECT_EQ(CountLogged(fmt::format("The header lists more than {} files", SaveFileEncoder::MOST_FILES)), 2);
    EXPECT_EQ(CountLogged("ticket"), 0);
    EXPECT_EQ(CountLogged("reservation"), 0);
}

TEST_F(Saves, TheLocalSavesNameTheirFirstMissingArgument)
{
    StartUp();
    // With nothing valid given, the archive is the one named. Once it is supplied, the complaint
    // moves on to the path.
    EXPECT_THAT([] { VNLocalSave(nullptr, nullptr, ""); }, ThrowsMessage<ArgumentException>(HasSubstr("saveArchive")));
    EXPECT_THAT([] { VNLocalSave(VNAppCore::SaveArchive(), nullptr, ""); },
                ThrowsMessage<ArgumentException>(HasSubstr("saveFilesPath")));
}

} // namespace
} // namespace VNCore
