#pragma once

#include "engine/testing/gtest/EngineTest.h"
#include "framework/app/VNAppCore.h"
#include "framework/fixtures/Fixtures.h"
#include "framework/saves/VNLocalSave.h"
#include "platform/StandIns.h"

namespace VNCore::Testing {

/// A module that notes every call in a list that it shares with others.
struct RecordingModule : IVNAppComponent {
    RecordingModule(std::string moduleName, std::string& list) : name(std::move(moduleName)), calls(list) {}

    void Initialize() override { Note("init"); }
    void Shutdown() override { Note("shutdown"); }
    void NotifyAppPause() override { Note("pause"); }
    void NotifyAppResume() override { Note("resume"); }
    void NotifyGotFocus() override { Note("focus"); }
    void NotifyLostFocus() override { Note("blur"); }
    void ForcePersist() override { Note("persist"); }
    bool Initialized() const override { return isReady; }
    void Note(const std::string& call) { calls += call + name + ' '; }

    std::string name;
    std::string& calls;
    bool isReady = true;
};

/// A small game with the modules A and B and the save modules.
struct TestGame : IAppModules, IFixturesProvider, IGameSaveManager {
    void CreateModules(const VNArguments& arguments) override
    {
        VNAppCore::Register(a);
        VNAppCore::Register(b);
        VNCoreModules& app = VNAppCore::CoreModules();
        app.SaveArchive = VNAppCore::CreateSaveArchive(arguments);
        app.LocalSave = VNAppCore::Register(std::make_shared<VNLocalSave>(
            app.SaveArchive, std::make_shared<SaveFileEncoder>(), VNAppCore::LocalSaveFilePath()));
    }

    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    void LogInstall(InternetStatus, bool, TimeSpan) override { ++installs; }
    int TargetVersion() const override { return version; }
    Fixtures GetFixturesByVersion() const override { return fixtures; }
    std::string GetGameInformation() override { return information; }
    std::vector<std::string> GetFilesPathsToSave() override { return files; }
    Task<CloudSaveConflictResult> ResolveSaveConflict(SaveFile, SaveFile) override { co_return {}; }

    std::string calls;
    std::shared_ptr<RecordingModule> a = std::make_shared<RecordingModule>("A", calls);
    std::shared_ptr<RecordingModule> b = std::make_shared<RecordingModule>("B", calls);
    std::map<std::string, std::string> properties;
    int installs = 0;
    int version = 0;
    Fixtures fixtures;
    std::string information;
    std::vector<std::string> files;
};

/// Runs the library for the test game.
class AppTest : public EngineTest {
protected:
    AppTest() { options.settings["scenes"] = {"EmptyBootstrap", "FirstScene"}; }

    void Start() override
    {
        EngineTest::Start();
        Platform::InstallStandIns();
    }

    void StartUp()
    {
        VNAppCore::Initialize(arguments);
        StepUntil(VNAppCore::IsInitialized);
        StepUntilScene("FirstScene");
    }

    std::shared_ptr<TestGame> game = std::make_shared<TestGame>();
    VNArguments arguments{.Modules = game, .GameFixturesProvider = game, .GameSaveManager = game};
};

} // namespace VNCore::Testing
