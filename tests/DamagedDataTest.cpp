#include "engine/testing/gtest/EngineTest.h"
#include "engine/testing/gtest/Permissions.h"
#include "framework/logging/VNDebug.h"
#include "framework/saves/VNLocalSave.h"
#include "modules/VNApp.h"
#include "tests/harness/game/GameHarness.h"

#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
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

/// A stored file of a returning player's data folder, as a damage finds it.
struct Site {
    fs::path dataFolder;
    fs::path file;
    /// The returning player's copy of it, which may be missing.
    fs::path original;
    /// Beside the data folder lie a file and a pipe that the game must leave alone.
    fs::path beside;
    /// The most bytes that the game reads of the file, where it has such a bound.
    std::optional<std::uintmax_t> largest;
};

/// No process has a number this large.
constexpr int Gone = 99'999'999;

fs::path LeftTemporaryOf(const fs::path& file, int writer = Gone)
{
    return fmt::format("{}.{}-1.new", file.string(), writer);
}

/// Damages the file's folder with what the function makes in its place; false where the file is in the data folder.
std::function<bool(const Site&)> InAFolderThatIs(std::function<void(const fs::path&, const Site&)> make)
{
    return [make = std::move(make)](const Site& site) {
        const fs::path folder = site.file.parent_path();
        if (folder == site.dataFolder)
            return false;
        fs::remove_all(folder);
        make(folder, site);
        return true;
    };
}

struct Damage {
    const char* kind;
    /// Damages the file; false where the damage cannot befall it.
    std::function<bool(const Site&)> apply;
    /// The start passes over it without a word, whatever the file.
    bool isQuiet = false;
    /// The start tells of the file's folder, not of the file.
    bool namesTheFolder = false;
    /// Holds the permissions of files against the game, as they hold against a player who is no superuser.
    bool obeysPermissions = false;
    /// What the start must have done about it.
    std::function<void(const Site&)> check = [](const Site&) {};
    /// The start passes over it without a word, but for a journal.
    bool isQuietButForJournals = false;
};

const Damage Damages[]{
    {"empty",
     [](const Site& site) {
         WriteBytes(site.file, "");
         return true;
     }},
    {"cut in half",
     [](const Site& site) {
         const std::string whole = ReadBytes(site.original);
         WriteBytes(site.file, std::string_view(whole).substr(0, whole.size() / 2));
         return true;
     }},
    {"random bytes",
     [](const Site& site) {
         std::mt19937 random(7);
         std::string bytes(4096, '\0');
         for (char& byte : bytes)
             byte = char(random());
         WriteBytes(site.file, bytes);
         return true;
     }},
    {"a folder", [](const Site& site) { return fs::create_directories(site.file / "inside"); }},
    {"a pipe",
     [](const Site& site) {
         MakeFifo(site.file);
         return true;
     }},
    {"a link to a pipe outside",
     [](const Site& site) {
         fs::create_symlink(site.beside / "pipe", site.file);
         return true;
     }},
    // Only a link that leads to what reads well shows that it is refused for what it is.
    {"a link to a readable file outside",
     [](const Site& site) {
         if (!fs::exists(site.original))
             return false;
         fs::copy_file(site.original, site.beside / "copy");
         fs::create_symlink(site.beside / "copy", site.file);
         return true;
     }},
    {"a huge sparse file",
     [](const Site& site) {
         WriteBytes(site.file, "");
         fs::resize_file(site.file, std::uintmax_t(3) << 30);
         return true;
     }},
    // Whitespace after a JSON text leaves it as it was.
    {"readable, just past its bound",
     [](const Site& site) {
         if (!site.largest)
             return false;
         const std::string whole = ReadBytes(site.original);
         WriteBytes(site.file, whole + std::string(*site.largest + 1 - whole.size(), ' '));
         return true;
     }},
    {"a file that cannot be opened",
     [](const Site& site) {
         if (!fs::exists(site.original))
             return false;
         fs::copy_file(site.original, site.file);
         fs::permissions(site.file, fs::perms::none);
         return true;
     },
     false, false, true,
     // Kept aside or replaced, so that nothing is lost to it on later starts.
     [](const Site& site) {
         const auto status = fs::symlink_status(site.file);
         EXPECT_TRUE(!fs::exists(status) || (status.permissions() & fs::perms::owner_read) != fs::perms::none);
     }},
    {"in a folder that links outside",
     [](const Site& site) {
         const fs::path folder = site.file.parent_path();
         if (folder == site.dataFolder)
             return false;
         fs::copy(site.original.parent_path(), site.beside / "folder", fs::copy_options::recursive);
         fs::remove_all(folder);
         fs::create_symlink(site.beside / "folder", folder);
         return true;
     },
     false, true},
    {"in a folder that is a file",
     InAFolderThatIs([](const fs::path& folder, const Site&) { WriteBytes(folder, "not a folder"); }), false, true},
    {"in a folder that is a pipe", InAFolderThatIs([](const fs::path& folder, const Site&) { MakeFifo(folder); }),
     false, true},
    {"in a folder that is a dangling link", InAFolderThatIs([](const fs::path& folder, const Site& site) {
         fs::create_symlink(site.beside / "nowhere", folder);
     }),
     false, true},
    // A second name outside, which the game's writes must not reach. SQLite writes its files in place, where the
    // other name sees every write, so the databases are left out.
    {"a file with another name outside",
     [](const Site& site) {
         if (!fs::exists(site.original) || site.file.string().find(".db") != std::string::npos)
             return false;
         fs::copy_file(site.original, site.beside / "copy");
         fs::create_hard_link(site.beside / "copy", site.file);
         return true;
     },
     false, false, false, [](const Site&) {}, true},
    // What a write that was killed before its rename left beside the file, which may hold a token.
    {"beside what a killed write left",
     [](const Site& site) {
         if (fs::exists(site.original))
             fs::copy_file(site.original, site.file);
         WriteBytes(LeftTemporaryOf(site.file), R"({"token": "secret"})");
         return true;
     },
     true, false, false, [](const Site& site) { EXPECT_FALSE(fs::exists(LeftTemporaryOf(site.file))); }},
    // Under a process namespace the game has the same process number at every start.
    {"beside what a killed write of the same process number left",
     [](const Site& site) {
         if (fs::exists(site.original))
             fs::copy_file(site.original, site.file);
         WriteBytes(LeftTemporaryOf(site.file, int(::getpid())), R"({"token": "secret"})");
         return true;
     },
     true, false, false,
     [](const Site& site) { EXPECT_FALSE(fs::exists(LeftTemporaryOf(site.file, int(::getpid())))); }},
};

struct StoredFile {
    /// A name that ends in a star stands for the first file in that folder.
    const char* name;
    /// What the game rightly passes over without a word.
    std::vector<std::string_view> quiet = {};
    /// The most bytes that the game reads of it.
    std::optional<std::uintmax_t> largest = {};
    /// Its warnings come from inside the handler of the error that it stores, so they reach the log but no handler.
    bool isWrittenByTheLog = false;
};

constexpr std::uintmax_t Megabytes = 1 << 20;

const StoredFile StoredFiles[]{
    {"preferences.json", {}, 8 * Megabytes},
    {"device-id", {}, 1024},
    {"identity-game.json", {}, 4 * Megabytes},
    {"social-login.json", {}, 4 * Megabytes},
    {"remote-config.json", {}, 4 * Megabytes},
    {"notifications.json", {}, 4 * Megabytes},
    // The ads configuration is read from its cache only when it cannot be had fresh, and the fresh one replaces it.
    {"google/adconfig.json",
     {"empty", "cut in half", "random bytes", "a pipe", "a link to a pipe outside", "a link to a readable file outside",
      "a huge sparse file", "readable, just past its bound", "a file that cannot be opened"},
     4 * Megabytes},
    // To SQLite an empty file is an empty database.
    {"VNDatabase.db", {"empty"}},
    {"ClientPersistence.db", {"empty"}},
    {"LocalizationDB.db", {"empty"}},
    // SQLite plays back only a journal whose header it knows, and deletes any other.
    {"VNDatabase.db-journal", {"empty", "cut in half", "random bytes", "a huge sparse file"}},
    // Likewise a write-ahead log, and its shared memory is made anew from the log.
    {"VNDatabase.db-wal", {"empty", "cut in half", "random bytes", "a huge sparse file"}},
    {"VNDatabase.db-shm", {"empty", "cut in half", "random bytes", "a huge sparse file"}},
    {"LocalSaves/*"},
    // Journals are only ever appended to.
    {"analytics.jsonl", {"empty", "cut in half", "random bytes", "a huge sparse file"}},
    {"crashes.jsonl", {}, {}, true},
};

std::size_t PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::size_t(usage.ru_maxrss);
}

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
        for (const char* name : {"file", "pipe", "copy", "folder", "nowhere"})
            fs::remove_all(beside / name);
        WriteBytes(beside / "file", "Someone else's file, which the game must leave alone.\n");
        MakeFifo(beside / "pipe");
        for (const fs::directory_entry& entry : fs::directory_iterator(options.dataFolder))
            fs::remove_all(entry.path());
        fs::copy(returning, options.dataFolder, fs::copy_options::recursive);
    }

    struct Started {
        double gameSeconds;
        double seconds;
    };

    /// Starts on the folder as it is, to a lobby that takes taps, and yields the time that it took.
    Started StartToLobby()
    {
        const auto begun = std::chrono::steady_clock::now();
        Start();
        StepToLobby();
        const Started started{Time::Unscaled(),
                              std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count()};
        Tap("settingsButton");
        StepUntilScene("SettingsUI", 5);
        // An error is reported, as some are in most runs.
        VNCore::VNDebug::LogError("A report of an error");
        Step();
        return started;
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

    /// Whether a warning since the given line names the name.
    bool IsLoggedSince(std::size_t line, const std::string& name) const
    {
        return std::any_of(Logs().begin() + std::ptrdiff_t(line), Logs().end(), [&](const LogLine& logged) {
            return logged.kind >= LogKind::Warning && logged.text.find(name) != std::string::npos;
        });
    }

    QTemporaryDir besideDir;
    fs::path beside = besideDir.path().toStdString();
    QTemporaryDir returningDir;
    fs::path returning = fs::path(returningDir.path().toStdString()) / "data";
};

TEST_P(DamagedData, StillStartsToATappableLobbyOnceAndLeavesWhatIsOutsideAlone)
{
    const StoredFile& stored = GetParam();
    const fs::path name = FileName();
    const auto holds = [](const std::vector<std::string_view>& kinds, const char* kind) {
        return std::ranges::find(kinds, kind) != kinds.end();
    };

    Restore();
    const Started plain = StartToLobby();
    RecordProperty("plainStart", std::to_string(plain.seconds));
    // Setting aside what is damaged, or making a new guest where the credentials are lost, takes a few frames. The
    // clock's steps only count frames, so the time that frames take is bounded apart, and so is the memory: reading a
    // file of gigabytes whole takes both. The peak of a process only grows, so each start is held to what it adds.
    const double frameBound = plain.gameSeconds + 0.5;
    const double bound = 3 * plain.seconds + 5;
    constexpr std::size_t MostAddedKilobytes = 256 * 1024;

    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.kind);
        Stop();
        Restore();
        const Site site{options.dataFolder, options.dataFolder / name, returning / name, beside, stored.largest};
        fs::remove_all(site.file);
        fs::create_directories(site.file.parent_path());
        if (!damage.apply(site))
            continue;
        const auto untouched = Picture(beside, options.dataFolder);

        const std::size_t logged = Logs().size();
        std::optional<ObeyingPermissions> obeying;
        if (damage.obeysPermissions)
            obeying.emplace();
        const std::size_t peak = PeakKilobytes();
        Started started{};
        ASSERT_NO_THROW(started = StartToLobby());
        EXPECT_LE(started.gameSeconds, frameBound);
        EXPECT_LE(started.seconds, bound);
        EXPECT_LT(PeakKilobytes() - peak, MostAddedKilobytes) << "kilobytes";
        EXPECT_EQ(Picture(beside, options.dataFolder), untouched);
        damage.check(site);

        const std::string told =
            damage.namesTheFolder ? name.parent_path().filename().string() : name.filename().string();
        const bool isQuiet = damage.isQuiet || holds(stored.quiet, damage.kind) ||
                             (damage.isQuietButForJournals && name.extension() != ".jsonl");
        if (!stored.isWrittenByTheLog)
            EXPECT_EQ(IsLoggedSince(logged, told), !isQuiet);

        // What was damaged is met once, not on every start.
        Stop();
        const std::size_t again = Logs().size();
        Start();
        StepToLobby();
        EXPECT_FALSE(IsLoggedSince(again, told));
        EXPECT_EQ(Picture(beside, options.dataFolder), untouched);
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedData, DamagedData, testing::ValuesIn(StoredFiles),
                         [](const testing::TestParamInfo<StoredFile>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

/// A table of the game's, as a file holds it.
struct StoredTable {
    std::string name;
    std::string key;
    std::vector<std::string> columns;
};

std::vector<StoredTable> TablesOf(SQLite::Database& database)
{
    std::vector<StoredTable> tables;
    SQLite::Statement names(database,
                            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    while (names.executeStep())
        tables.push_back({.name = names.getColumn(0).getString(), .key = {}, .columns = {}});
    for (StoredTable& table : tables) {
        SQLite::Statement info(database, "SELECT name, pk FROM pragma_table_info(?)");
        info.bind(1, table.name);
        while (info.executeStep()) {
            table.columns.push_back(info.getColumn(0).getString());
            if (info.getColumn(1).getInt() != 0)
                table.key = table.columns.back();
        }
    }
    return tables;
}

/// Makes each table of a database anew in another shape, each column but its key declared with the type given and
/// the table held to the rule given, and keeps its rows.
void Reshape(const fs::path& file, std::string_view type, std::string_view rule)
{
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    // The rule is broken by the rows that are there, and by every row written from now on.
    database.exec("PRAGMA ignore_check_constraints = ON");
    for (const StoredTable& table : TablesOf(database)) {
        std::vector<std::string> columns;
        for (const std::string& column : table.columns)
            columns.push_back(
                fmt::format("\"{}\" {}", column, column == table.key ? "varchar primary key not null" : type));
        database.exec(fmt::format(R"(ALTER TABLE "{0}" RENAME TO "{0}.old";
                                     CREATE TABLE "{0}" ({1}{2});
                                     INSERT INTO "{0}" SELECT * FROM "{0}.old"; DROP TABLE "{0}.old")",
                                  table.name, fmt::join(columns, ", "),
                                  rule.empty() ? "" : ", " + fmt::format(fmt::runtime(rule), table.key)));
    }
}

/// Puts beside or in the place of each table of a database what is no table of the game's, by SQL in which "{0}" is
/// the table's name, "{1}" its key and "{2}" its columns.
void Restructure(const fs::path& file, std::string_view sql)
{
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    // A collation of another build, which the game lacks.
    sqlite3_create_collation(database.getHandle(), "elsewhere", SQLITE_UTF8, nullptr,
                             [](void*, int length, const void* text, int otherLength, const void* other) {
                                 return std::string_view(static_cast<const char*>(text), std::size_t(length))
                                     .compare(
                                         std::string_view(static_cast<const char*>(other), std::size_t(otherLength)));
                             });
    for (const StoredTable& table : TablesOf(database)) {
        std::vector<std::string> columns;
        for (const std::string& column : table.columns)
            columns.push_back(fmt::format("\"{}\"", column));
        database.exec(fmt::format(fmt::runtime(sql), table.name, table.key, fmt::join(columns, ", ")));
    }
}

/// Each database with its tables of another shape.
struct DamagedTables : DamagedData {};

TEST_P(DamagedTables, StillStartsToATappableLobbyAndRemakesThemOnce)
{
    const fs::path name = FileName();
    Restore();
    const Started plain = StartToLobby();
    // Remaking a table takes a few frames, and no more time than the sweep's other damages.
    const double frameBound = plain.gameSeconds + 0.5;
    const double bound = 3 * plain.seconds + 5;
    const std::pair<std::string_view, std::string_view> shapes[]{
        // Numeric text in them turns into numbers, and whole numbers into fractions.
        {"real", ""},
        {"varchar", R"(check ("{}" is null))"},
    };
    for (const auto& [type, rule] : shapes) {
        SCOPED_TRACE(fmt::format("{} {}", type, rule));
        Stop();
        Restore();
        const auto untouched = Picture(beside, options.dataFolder);
        Reshape(options.dataFolder / name, type, rule);

        const int remade = CountLogged("has another shape");
        Started started{};
        ASSERT_NO_THROW(started = StartToLobby());
        EXPECT_LE(started.gameSeconds, frameBound);
        EXPECT_LE(started.seconds, bound);
        EXPECT_GT(CountLogged(name.string() + " has another shape"), 0);
        EXPECT_EQ(CountLogged("cannot be made anew"), 0);
        const int afterwards = CountLogged("has another shape");
        EXPECT_GT(afterwards, remade);
        Stop();
        ASSERT_NO_THROW(StartToLobby());
        EXPECT_EQ(CountLogged("has another shape"), afterwards) << "The tables are made anew once";
        EXPECT_EQ(Picture(beside, options.dataFolder), untouched);
    }
}

TEST_P(DamagedTables, WhatIsNoTableOfOursInTheirPlaceOrBesideThemLetsProgressBeKept)
{
    const fs::path name = FileName();
    const char* shapes[]{
        R"(ALTER TABLE "{0}" RENAME TO "{0}.renamed"; CREATE VIEW "{0}" AS SELECT * FROM "{0}.renamed")",
        R"(DROP TABLE "{0}"; CREATE VIEW "{0}" AS SELECT * FROM nowhere)",
        R"(CREATE TRIGGER "{0}.inserted" AFTER INSERT ON "{0}" BEGIN INSERT INTO nowhere VALUES (1); END)",
        R"(CREATE INDEX "{0}.collated" ON "{0}" ("{1}" COLLATE elsewhere))",
        R"(ALTER TABLE "{0}" RENAME TO "{0}.renamed"; CREATE INDEX "{0}" ON "{0}.renamed" ("{1}"))",
        R"(ALTER TABLE "{0}" RENAME TO "{0}.renamed"; CREATE VIRTUAL TABLE "{0}" USING fts5({2});
           INSERT INTO "{0}" SELECT * FROM "{0}.renamed")",
        R"(ALTER TABLE "{0}" RENAME TO "{0}.renamed"; CREATE VIRTUAL TABLE "{0}" USING fts5({2});
           PRAGMA writable_schema = ON;
           UPDATE sqlite_master SET sql = replace(sql, 'fts5', 'elsewhere') WHERE name = '{0}')",
        // Nothing in the file that fails to compile may keep a table from being made anew.
        R"(CREATE VIEW "{0}.unread" AS SELECT * FROM nowhere; CREATE UNIQUE INDEX "{0}.unique" ON "{0}" ("{1}"))",
    };
    // What a start logs on its own, once its tables are whole.
    Restore();
    StartToLobby();
    Stop();
    std::size_t logged = Logs().size();
    StartToLobby();
    const auto problemsSince = [&](std::size_t line) {
        std::vector<std::string> problems;
        for (auto at = Logs().begin() + std::ptrdiff_t(line); at != Logs().end(); ++at) {
            if (at->kind >= LogKind::Warning && at->text != "A report of an error")
                problems.push_back(at->text);
        }
        return problems;
    };
    const std::vector<std::string> plain = problemsSince(logged);
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        Stop();
        Restore();
        Restructure(options.dataFolder / name, shape);

        const int remade = CountLogged("has another shape");
        ASSERT_NO_THROW(StartToLobby());
        EXPECT_GT(CountLogged(name.string() + " has another shape"), 0);
        EXPECT_EQ(CountLogged("cannot be made anew"), 0);
        EXPECT_GT(CountLogged("has another shape"), remade);
        // The next start finds the tables whole, and keeps what is stored.
        Stop();
        logged = Logs().size();
        ASSERT_NO_THROW(StartToLobby());
        EXPECT_EQ(problemsSince(logged), plain);
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedTables, DamagedTables,
                         testing::Values(StoredFile{"VNDatabase.db"}, StoredFile{"ClientPersistence.db"},
                                         StoredFile{"LocalizationDB.db"}),
                         [](const testing::TestParamInfo<StoredFile>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace Zarvex
