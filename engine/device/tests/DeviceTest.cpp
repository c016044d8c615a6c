#include "engine/device/Device.h"

#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/Resources.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/gtest/EngineTest.h"

#include <sys/stat.h>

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
    {"too large", [](const fs::path& file) { Files::Write(file, std::string(2000, 'x')); }},
};

TEST_F(DeviceState, OnlyARegularFileWithinItsBoundIsRead)
{
    const fs::path folder = Device::DataFolder() / "reads";
    fs::create_directories(folder);
    EXPECT_EQ(Files::Read(folder / "absent", 1000), std::nullopt);
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    EXPECT_EQ(Files::Read(folder / "dangling", 1000), std::nullopt);
    Files::Write(folder / "plain", std::string(1000, 'x'));
    fs::create_symlink(folder / "plain", folder / "link");
    EXPECT_EQ(Files::Read(folder / "link", 1000), std::string(1000, 'x'));

    for (const auto& [kind, make] : Damages) {
        SCOPED_TRACE(kind);
        const fs::path file = folder / kind;
        make(file);
        EXPECT_THROW(Files::Read(file, 1000), Files::Unusable);
        if (kind != "too large")
            EXPECT_THROW(Files::Input{file}, Files::Unusable);
    }
}

TEST_F(DeviceState, AnAppendOnlyGrowsARegularFile)
{
    const fs::path folder = Device::DataFolder() / "appends";
    fs::create_directories(folder);
    // No reader waits at the pipe, and a write to it would block.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(Files::Append(folder / "pipe", "line\n"));
    // Only looked at, never opened.
    fs::create_symlink("/dev/null", folder / "device");
    EXPECT_FALSE(Files::Append(folder / "device", "line\n"));
    EXPECT_TRUE(Files::Append(folder / "journal", "one\n"));
    EXPECT_TRUE(Files::Append(folder / "journal", "two\n"));
    EXPECT_EQ(Files::Read(folder / "journal", 100), "one\ntwo\n");
}

TEST_F(DeviceState, AWriteReplacesALinkInsteadOfItsTarget)
{
    const fs::path folder = Device::DataFolder() / "writes";
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    Files::Write(folder / "target", "kept");
    for (const char* target : {"pipe", "target"}) {
        const fs::path link = folder / (std::string(target) + ".link");
        fs::create_symlink(folder / target, link);
        Files::Write(link, "new", Files::Access::OwnerOnly);
        EXPECT_FALSE(fs::is_symlink(link));
        EXPECT_EQ(Files::Read(link, 100), "new");
        EXPECT_EQ(fs::status(link).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    EXPECT_EQ(Files::Read(folder / "target", 100), "kept");

    fs::create_directory(folder / "folder");
    EXPECT_THROW(Files::Write(folder / "folder", "x"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(folder / "folder"));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();
}

TEST_F(DeviceState, TheDeviceStartsOverWhatStandsInPlaceOfItsFilesAndKeepsItAside)
{
    for (const auto& [kind, make] : Damages) {
        SCOPED_TRACE(kind);
        fs::create_directories(Device::DataFolder());
        for (const char* name : {"preferences.json", "device-id"})
            make(Device::DataFolder() / name);
        // A device id of 2000 bytes is as damaged as preferences of 9 MB, which the table does not make.
        if (kind == "too large")
            Files::Write(Device::DataFolder() / "preferences.json", std::string(9 << 20, ' '));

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
    EXPECT_EQ(CountLogged("starting without preferences, and it is kept as preferences.json.damaged"), 5);
    EXPECT_EQ(CountLogged("the device takes a new id, and the file is kept as device-id.damaged"), 5);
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
