#include "engine/device/Device.h"

#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/Resources.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/gtest/EngineTest.h"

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

    ExpectLogged("is damaged");
    Files::Write(Device::DataFolder() / "preferences.json", std::string(100'000, '['));
    Start();
    EXPECT_FALSE(Preferences::HasKey("step"));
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
