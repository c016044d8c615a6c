#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"
#include "tests/soak/Soak.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <SQLiteCpp/Database.h>

namespace {

using namespace Engine;
using namespace std::chrono;

/// The game runs as a process of its own until it is killed, and then here, on the same data and the same server.
struct Kill : Soak {
    void SetUp() override
    {
        // The other process reads the real clock.
        SkipTime(floor<TimeSpan>(system_clock::now()) - Now());
        GetServer();
    }

    /// Lets another process play, and kills it that long after its first frame.
    void PlayAndKillAfter(milliseconds life)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");

        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QCoreApplication::applicationDirPath() + "/lockerfray-drive",
                   {"--server", options.server->c_str(), "--data-dir", options.dataFolder.c_str(), "--seed",
                    QString::number(player.Roll(1'000'000))});
        game.write("wait 0\nrandom 3600\n");
        ASSERT_TRUE(game.waitForReadyRead(120'000)) << game.readAllStandardError().toStdString();
        ServeFor(life);

        ASSERT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
        game.kill();
        game.waitForFinished();
        EXPECT_EQ(game.readAllStandardOutput().toStdString(), "ok\n");
        ServeFor(50ms);
    }

    void ServeFor(milliseconds span)
    {
        constexpr milliseconds Tick = 5ms;
        for (const auto end = steady_clock::now() + span; steady_clock::now() < end; QThread::msleep(Tick.count())) {
            SkipTime(Tick);
            GetServer().Tick();
            QCoreApplication::processEvents();
        }
    }

    /// Looks at a copy, so that the game itself must recover from whatever was left half done.
    void ExpectSoundFiles()
    {
        const QTemporaryDir copy;
        const std::filesystem::path folder = copy.path().toStdString();
        std::filesystem::copy(options.dataFolder, folder);
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
            if (file.extension() == ".db") {
                SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
                EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok") << file;
                ++checkedDatabases;
            }
        }
    }

    void ExpectTheNextStartToWork(const std::string& knownUser)
    {
        Start();
        // The tutorial would take most of a short run.
        if (!isLong)
            StepToStartFlow();
        StepUntil([] { return Scenes::IsLoaded("LobbyUI") || Scenes::IsLoaded("GameScene"); }, 30);
        const std::string user = VNCore::VNApp::Auth()->GetGameUserId();
        EXPECT_TRUE(knownUser.empty() || user == knownUser) << "The player's account is lost";
        EXPECT_EQ(CountLogged("damaged"), 0);

        if (Scenes::IsLoaded("GameScene"))
            ++rejoins;
        else
            EXPECT_FALSE(GetServer().IsInRunningAuction(user));
        FindTheHub();
        ExpectScreensToMatchServer();
    }

    /// Leaves the data folder with something at stake, and yields the user.
    std::string QuitInTheMiddleOfThings(bool inAnAuction)
    {
        GiveAllowance();
        if (inAnAuction) {
            EditPlayer([](Server::Player& record) { record.AddMoney(5000); });
            ReloadLobby();
            JoinAuction();
            StepUntilLot(0, Zarvex::LotStatus::PLAY);
        }
        const std::string user = VNCore::VNApp::Auth()->GetGameUserId();
        Stop();
        return user;
    }

    int checkedDatabases = 0;
    int rejoins = 0;
};

TEST_F(Kill, AtAnyMomentLeavesAGameThatStartsAndRejoinsItsAuction)
{
    const int wanted = isLong ? 100 : 2;
    std::string user;
    for (int kills = 0; kills < wanted && !HasFailure(); ++kills) {
        // The first kill meets a first start, which creates the files and the account.
        if (kills > 0)
            user = QuitInTheMiddleOfThings(kills % 2 == 1);
        ASSERT_NO_FATAL_FAILURE(PlayAndKillAfter(milliseconds(player.Roll(kills == 0 ? 2000 : 8000))));
        ExpectSoundFiles();
        ExpectTheNextStartToWork(user);
        player.Note(fmt::format("{} kills, {} rejoins", kills + 1, rejoins));
    }
    EXPECT_GT(checkedDatabases, 0);
    EXPECT_GT(rejoins, 0);
}

} // namespace
