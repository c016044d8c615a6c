#include "engine/testing/gtest/EngineTest.h"
#include "framework/app/VNApp.h"
#include "framework/logging/VNDebug.h"
#include "framework/saves/VNLocalSave.h"
#include "tests/harness/game/GameHarness.h"

#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <random>

namespace Zarvex {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using VNCore::VNApp;

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

void MakeFifo(const fs::path& file)
{
    if (mkfifo(file.c_str(), 0600) != 0)
        throw std::runtime_error("No pipe at " + file.string());
}

/// What stands in a folder, by name, but for one folder inside it: each thing's kind, and the bytes of each file.
std::map<std::string, std::string> Picture(const fs::path& folder, const fs::path& except)
{
    std::map<std::string, std::string> picture;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path() == except) {
            entry.disable_recursion_pending();
            continue;
        }
        const fs::file_status status = entry->symlink_status();
        const std::string name = fs::relative(entry->path(), folder).string();
        if (fs::is_regular_file(status))
            picture[name] = "file: " + ReadBytes(entry->path());
        else if (fs::is_symlink(status))
            picture[name] = "link: " + fs::read_symlink(entry->path()).string();
        else
            picture[name] = "kind " + std::to_string(int(status.type()));
    }
    return picture;
}

struct Damage {
    const char* kind;
    /// Beside the data folder lie a file and a pipe that the game must leave alone.
    std::function<void(const fs::path& file, const std::string& whole, const fs::path& beside)> apply;
};

const Damage Damages[]{
    {"empty", [](const fs::path& file, auto&, auto&) { WriteBytes(file, ""); }},
    {"cut in half", [](const fs::path& file, const std::string& whole,
                       auto&) { WriteBytes(file, std::string_view(whole).substr(0, whole.size() / 2)); }},
    {"random bytes",
     [](const fs::path& file, auto&, auto&) {
         std::mt19937 random(7);
         std::string bytes(4096, '\0');
         for (char& byte : bytes)
             byte = char(random());
         WriteBytes(file, bytes);
     }},
    {"a folder", [](const fs::path& file, auto&, auto&) { fs::create_directories(file / "inside"); }},
    {"a pipe", [](const fs::path& file, auto&, auto&) { MakeFifo(file); }},
    {"a link to a pipe outside",
     [](const fs::path& file, auto&, const fs::path& beside) { fs::create_symlink(beside / "pipe", file); }},
    {"a link to a file outside",
     [](const fs::path& file, auto&, const fs::path& beside) { fs::create_symlink(beside / "file", file); }},
    {"a huge sparse file",
     [](const fs::path& file, auto&, auto&) {
         WriteBytes(file, "");
         fs::resize_file(file, std::uintmax_t(3) << 30);
     }},
};

struct StoredFile {
    /// A name that ends in a star stands for the first file in that folder.
    const char* name;
    /// What the game rightly passes over without a word.
    std::vector<std::string_view> quiet = {};
    /// What it does not yet survive, or does not yet tell of.
    std::vector<std::string_view> untried = {};
    /// Its warnings come from inside the handler of the error that it stores, so they reach the log but no handler.
    bool isWrittenByTheLog = false;
};

const StoredFile StoredFiles[]{
    {"preferences.json"},
    {"device-id"},
    {"identity-game.json"},
    {"social-login.json"},
    {"remote-config.json"},
    {"notifications.json"},
    // The ads configuration is read from its cache only when it cannot be had fresh, and the fresh one replaces it.
    {"google/adconfig.json",
     {"empty", "cut in half", "random bytes", "a pipe", "a link to a pipe outside", "a link to a file outside",
      "a huge sparse file"}},
    // To SQLite an empty file is an empty database.
    {"VNDatabase.db", {"empty"}},
    {"ClientPersistence.db", {"empty"}},
    {"LocalizationDB.db", {"empty"}},
    // SQLite plays back only a journal whose header it knows, and deletes any other.
    {"VNDatabase.db-journal", {"empty", "cut in half", "random bytes", "a huge sparse file"}},
    {"LocalSaves/*"},
    // Journals are only ever appended to.
    {"analytics.jsonl", {"empty", "cut in half", "random bytes", "a huge sparse file"}},
    {"crashes.jsonl", {}, {}, true},
};

/// A returning player's data folder, with one of its files damaged in each way in turn.
struct DamagedData : HarnessTest<GameHarness>, testing::WithParamInterface<StoredFile> {
    DamagedData() { options.dataFolder = beside / "data"; }

    void SetUp() override
    {
        HarnessTest::SetUp();
        StepToLobby();
        VNApp::LocalSave()->Save();
        RestartToLobby();
        Stop();
        fs::copy(options.dataFolder, returning, fs::copy_options::recursive);
    }

    /// Puts back the returning player's folder, and what lies beside it.
    void Restore()
    {
        fs::remove(beside / "file");
        fs::remove(beside / "pipe");
        WriteBytes(beside / "file", "Someone else's file, which the game must leave alone.\n");
        MakeFifo(beside / "pipe");
        for (const fs::directory_entry& entry : fs::directory_iterator(options.dataFolder))
            fs::remove_all(entry.path());
        fs::copy(returning, options.dataFolder, fs::copy_options::recursive);
    }

    /// Starts on the folder as it is, and yields the game seconds to a lobby that takes taps.
    double StartToLobby()
    {
        Start();
        StepToLobby();
        const double seconds = Time::Unscaled();
        Tap("settingsButton");
        StepUntilScene("SettingsUI", 5);
        // An error is reported, as some are in most runs.
        VNCore::VNDebug::LogError("A report of an error");
        Step();
        return seconds;
    }

    fs::path FileName() const
    {
        const std::string name = GetParam().name;
        if (!name.ends_with('*'))
            return name;
        const fs::path folder = returning / fs::path(name).parent_path();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            return fs::relative(entry.path(), returning);
        throw std::runtime_error("Nothing in " + folder.string());
    }

    QTemporaryDir besideDir;
    fs::path beside = besideDir.path().toStdString();
    QTemporaryDir returningDir;
    fs::path returning = fs::path(returningDir.path().toStdString()) / "data";
};

TEST_P(DamagedData, StillStartsToATappableLobbyAndLeavesWhatIsOutsideAlone)
{
    const StoredFile& stored = GetParam();
    const fs::path name = FileName();
    const std::string whole = ReadBytes(returning / name);
    const auto holds = [](const std::vector<std::string_view>& kinds, const char* kind) {
        return std::ranges::find(kinds, kind) != kinds.end();
    };

    Restore();
    const double plainStart = StartToLobby();
    RecordProperty("plainStart", std::to_string(plainStart));
    // Setting aside what is damaged, or making a new guest where the credentials are lost, takes a few frames.
    const double bound = plainStart + 0.5;

    for (const Damage& damage : Damages) {
        if (holds(stored.untried, damage.kind))
            continue;
        SCOPED_TRACE(damage.kind);
        Stop();
        Restore();
        const auto untouched = Picture(beside, options.dataFolder);
        const fs::path file = options.dataFolder / name;
        fs::remove_all(file);
        fs::create_directories(file.parent_path());
        damage.apply(file, whole, beside);

        const std::size_t logged = Logs().size();
        double seconds = 0;
        ASSERT_NO_THROW(seconds = StartToLobby());
        EXPECT_LE(seconds, bound);
        EXPECT_EQ(Picture(beside, options.dataFolder), untouched);

        const bool isLogged =
            std::any_of(Logs().begin() + std::ptrdiff_t(logged), Logs().end(), [&](const LogLine& line) {
                return line.kind >= LogKind::Warning && line.text.find(name.filename().string()) != std::string::npos;
            });
        if (!stored.isWrittenByTheLog)
            EXPECT_EQ(isLogged, !holds(stored.quiet, damage.kind));
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedData, DamagedData, testing::ValuesIn(StoredFiles),
                         [](const testing::TestParamInfo<StoredFile>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace Zarvex
