#include "engine/device/Device.h"

#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/Resources.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/testing/gtest/Permissions.h"

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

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
         std::ofstream(file.string() + ".target")
             << (file.filename() == "device-id" ? "01234567-89ab-cdef-0123-456789abcdef" : R"({"step": 1})");
         fs::create_symlink(file.string() + ".target", file);
     }},
    {"a dangling link", [](const fs::path& file) { fs::create_symlink(file.string() + ".nowhere", file); }},
    {"too large", [](const fs::path& file) { Files::Write(file, std::string(2000, 'x')); }},
};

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
    const ObeyingPermissions obeying;
    EXPECT_THROW(Files::Append(folder / "journal", "three\n"), Files::Unusable);
}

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
    };
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> uses{
        {"a read", [](const fs::path& in) { EXPECT_EQ(Files::Read(in / "file", 100), std::nullopt); }},
        {"an input", [](const fs::path& in) { EXPECT_THROW(Files::Input(in / "file"), Files::Unusable); }},
        {"a write", [](const fs::path& in) { Files::Write(in / "file", "mine"); }},
        {"an append", [](const fs::path& in) { EXPECT_TRUE(Files::Append(in / "journal", "mine\n")); }},
        {"a removal", [](const fs::path& in) { Files::Remove(in / "file"); }},
    };
    int count = 0;
    for (const char* depth : {"google", "deeper/google"}) {
        for (const auto& [kind, damage] : damages) {
            for (const auto& [use, run] : uses) {
                SCOPED_TRACE(fmt::format("{} at {}, then {}", kind, depth, use));
                fs::remove_all(Device::DataFolder() / "deeper");
                fs::remove_all(Device::DataFolder() / "google");
                fs::remove_all(Device::DataFolder() / "google.damaged");
                makeOutside();
                const fs::path folder = Device::DataFolder() / depth;
                fs::create_directories(folder.parent_path());
                damage(folder);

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
}

TEST_F(DeviceState, WhatKilledWritesLeftIsRemovedAndARemovalTakesEveryCopy)
{
    // No process has a number this large.
    constexpr int Gone = 99'999'999;
    const fs::path folder = Device::DataFolder() / "google";
    Files::Write(folder / "token", "secret");
    const std::vector<std::string> left{fmt::format("token.{}-1.new", Gone), fmt::format("other.{}-12.new", Gone)};
    const std::vector<std::string> kept{// Its writer still runs, and may yet rename it.
                                        fmt::format("token.{}-1.new", ::getppid()), "token.new",
                                        fmt::format("token.{}.new", Gone), fmt::format("token.{}-x.new", Gone),
                                        fmt::format(".{}-1.new", Gone)};
    for (const std::string& name : left)
        Files::Write(folder / name, "secret");
    for (const std::string& name : kept)
        Files::Write(folder / name, "secret");
    // The first time in a run that the folder is reached.
    Start();
    EXPECT_EQ(Files::Read(folder / "token", 100), "secret");
    for (const std::string& name : left)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;

    for (const std::string& name :
         {fmt::format("token.{}-2.new", Gone), std::string("token.damaged"), std::string("token.damaged-2")})
        Files::Write(folder / name, "secret");
    fs::create_directories(folder / "token.damaged-3" / "inside");
    Files::Write(folder / "token.damagedness", "mine");
    Files::Write(folder / "tokens", "mine");
    Files::Remove(folder / "token");
    std::vector<std::string> remaining;
    for (const auto& entry : fs::directory_iterator(folder))
        remaining.push_back(entry.path().filename().string());
    // Only the names of other files stay, and a temporary of a running writer goes too.
    EXPECT_THAT(remaining,
                testing::UnorderedElementsAre("token.new", kept[2], kept[3], kept[4], "token.damagedness", "tokens"));
}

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
    for (const auto& [kind, make] : Damages) {
        SCOPED_TRACE(kind);
        fs::create_directories(Device::DataFolder());
        for (const char* name : {"preferences.json", "device-id"})
            make(Device::DataFolder() / name);
        // A device id of 2000 bytes is as damaged as readable preferences just past their bound.
        if (kind == "too large")
            Files::Write(Device::DataFolder() / "preferences.json",
                         fmt::format("{:<{}}", R"({"step": 1})", (8 << 20) + 1));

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
    EXPECT_FALSE(Resources::LoadBytes("Art/../Icons/cash"));
    EXPECT_FALSE(Resources::LoadTemplate("../scenes/KitFixture"));

    Device::OpenUrl("file:///bin/sh");
    Device::OpenUrl("https://store.test/");
    EXPECT_EQ(CountLogged("Opened"), 1);
}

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
