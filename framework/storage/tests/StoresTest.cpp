/*
 * Runs the preference store, the object store and databases of scores against real SQLite files,
 * and damages those files from outside. The usual path is to write through the stores, change the
 * file with a raw connection or plain file calls, call Start to begin again on the same data
 * folder, and then check what is read and how often it was logged. The log lives on across Start,
 * so the counts are running totals within a test. Raw connections are closed before the stores go
 * on, except where a test wants a lock.
 */
#include "engine/device/Files.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/testing/gtest/Permissions.h"
#include "framework/storage/SQLDatabase.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "framework/storage/tests/Inventory.h"

#include <QtEndian>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <latch>
#include <map>
#include <random>
#include <thread>

namespace VNCore {
namespace {

using namespace testing;
using Testing::Inventory;

// A row with a text key, a number, a flag and a time. The player alone is the key, so two scores
// of one player are the same row to the database, while operator== compares all four members.
struct Score {
    static constexpr auto TableName = "Score";
    static constexpr auto PrimaryKey = "player";

    static void Members(auto& self, auto member)
    {
        // The members come in the order of the table's columns. The raw INSERT statements below
        // name no columns and rely on it, as in ('ann', 1, 0, '0001-01-01T00:00:00').
        member("player", self.player);
        member("points", self.points);
        member("isBest", self.isBest);
        member("time", self.time);
    }

    bool operator==(const Score&) const = default;

    std::string player;
    int points = 0;
    bool isBest = false;
    // Stored as 0001-01-01T00:00:00, and also what a NULL in the column reads as.
    DateTime time = MinDateTime;
};

struct Stores : EngineTest {
    std::filesystem::path FileOf(const std::string& name) const { return options.dataFolder / (name + ".db"); }
    // Opens without creating, so a test that asks for a file before a store has made it fails with
    // an exception. Used as a temporary, the connection closes at the end of its statement and
    // holds no lock after it.
    SQLite::Database Raw(const std::string& name) const { return {FileOf(name).string(), SQLite::OPEN_READWRITE}; }
    // Makes a new database object on the same file at each call, so a row that one call stores and
    // the next one reads has been through the file.
    static SQLDatabase Scores() { return {"Scores", {Table::Of<Score>()}}; }

    // Leaves warnings out, which lets a test show that a lasting failure is an error once and a
    // warning from then on.
    int CountErrors(std::string_view text) const
    {
        return int(std::ranges::count_if(Logs(), [&](const LogLine& line) {
            return line.kind == LogKind::Error && line.text.find(text) != std::string::npos;
        }));
    }
};

TEST_F(Stores, PreferencesAreStoredWithTheirTypeNamesAndSurviveARestart)
{
    VNPlayerPrefs::Set("a", "replaced");
    // Replaces the type name along with the value: a was a string and is an integer from here on.
    VNPlayerPrefs::Set("a", 3);
    VNPlayerPrefs::Set("b", true);
    VNPlayerPrefs::Set("c", 0.1f);
    VNPlayerPrefs::Set("d", "it's");
    VNPlayerPrefs::Set("e", CalendarTime());
    VNPlayerPrefs::Set("f", Testing::Mark::Rare);
    VNPlayerPrefs::Set("gone", 1);
    VNPlayerPrefs::DeleteValue("gone");
    // Begins a new run on the same folder, so what is checked below comes from the file.
    Start();

    EXPECT_EQ(VNPlayerPrefs::Get("a", 0), 3);
    // Keys differ by case, so A is unset and the default comes back.
    EXPECT_EQ(VNPlayerPrefs::Get("A", 9), 9);
    // The rows come back from a to f. The first holds an int, whose type name leads back to its
    // type, and the last holds an enum, whose name leads to none.
    EXPECT_EQ(VNPlayerPrefs::GetAllUserPrefs().front().GetType(), &typeid(int));
    EXPECT_EQ(VNPlayerPrefs::GetAllUserPrefs().back().GetType(), nullptr);
    // Builds that come later must read these texts and type names, so they are compared as stored.
    // The literal "it's" counts as System.String because Set turns what converts to a string_view
    // into a std::string.
    EXPECT_EQ(Raw("VNDatabase")
                  .execAndGet("SELECT group_concat(id || '=' || data || ' ' || objectFullNameType) FROM VNUserPrefs")
                  .getString(),
              R"(a=3 System.Int32,b=true System.Boolean,c=0.1 System.Single,d="it's" System.String,)"
              R"(e="0001-01-01T00:00:00" System.DateTime,f="Rare" VNCore.Testing.Mark)");
}

TEST_F(Stores, AStoredValueThatDoesNotFitItsTypeThrowsFromGetAndReadsAsUnsetFromRead)
{
    VNPlayerPrefs::Set("int", 3);
    VNPlayerPrefs::Set("flag", true);
    VNPlayerPrefs::Set("date", CalendarTime());
    VNPlayerPrefs::Set("text", "kept");
    // None of these fits an int, a flag or a date: "3" in quotes is a string, and 3.5 has a
    // fraction. The row named text is spared, to show that damage stays with its own key.
    for (const char* data : {"[1]", "{}", "\"3\"", "3.5", "not json"}) {
        SCOPED_TRACE(data);
        Raw("VNDatabase").exec(fmt::format("UPDATE VNUserPrefs SET data = '{}' WHERE id <> 'text'", data));
        EXPECT_THROW(VNPlayerPrefs::Get("int", 0), FormatException);
        EXPECT_EQ(VNPlayerPrefs::Read("int", 7), 7);
        EXPECT_EQ(VNPlayerPrefs::Read("flag", false), false);
        EXPECT_EQ(VNPlayerPrefs::Instance()->TryRead<CalendarTime>("date"), std::nullopt);
        EXPECT_EQ(VNPlayerPrefs::Read<std::string>("text"), "kept");
    }
    // One report for each of the five texts. Get threw for the same rows without logging.
    EXPECT_EQ(CountLogged("The preference int, stored as System.Int32, cannot be read as System.Int32"), 5);
    // Three keys with five texts each make 15 reports.
    EXPECT_EQ(CountLogged("counts as unset"), 15);

    // A text is reported once, and kept for a build that may read it.
    Start();
    // The last text, not json, was reported before the restart. The record of that lies in the
    // database, so the count stays at 15.
    EXPECT_EQ(VNPlayerPrefs::Read("int", 7), 7);
    EXPECT_EQ(VNPlayerPrefs::Instance()->TryRead<CalendarTime>("date"), std::nullopt);
    EXPECT_EQ(CountLogged("counts as unset"), 15);
    EXPECT_EQ(Raw("VNDatabase").execAndGet("SELECT data FROM VNUserPrefs WHERE id = 'int'").getString(), "not json");

    VNPlayerPrefs::Set("int", 4);
    EXPECT_EQ(VNPlayerPrefs::Read("int", 7), 4);
}

TEST_F(Stores, AnObjectThatCannotBeReadIsReportedOnceByItsKeyAndKept)
{
    const auto store = VNObjectSerializer::Instance();
    // Stores the torn text as a row of its own, since SerializeAndSave writes only whole JSON.
    for (const char* key : {"torn", "other"})
        LibraryDatabase::Instance().InsertData(VNObjectToDisk{key, R"({"count": [)"});
    // Two starts with two forgiving reads each still give one report. The count of 1 is that of a
    // fresh Inventory, and LoadAndDeserialize throws without a report.
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(store->ReadAndDeserialize<Inventory>("torn").count, 1);
        EXPECT_EQ(store->ReadAndDeserialize<Inventory>("torn").count, 1);
        EXPECT_THROW(store->LoadAndDeserialize<Inventory>("torn"), FormatException);
    }
    EXPECT_EQ(CountLogged("The stored object torn cannot be read and counts as absent: "), 1);
    EXPECT_EQ(LibraryDatabase::Instance().LoadById<VNObjectToDisk>("torn")->data, R"({"count": [)");

    // Another text under the key is damage of its own.
    LibraryDatabase::Instance().InsertData(VNObjectToDisk{"torn", R"({"count": "five"})"});
    // The key other has not been read before, so its first report comes here, while torn has a new
    // text and goes from one report to two.
    store->ReadAndDeserialize<Inventory>("other");
    store->ReadAndDeserialize<Inventory>("torn");
    EXPECT_EQ(CountLogged("The stored object torn cannot be read"), 2);
    EXPECT_EQ(CountLogged("The stored object other cannot be read"), 1);

    // A save replaces the unreadable text, after which the key reads as usual.
    store->SerializeAndSave("torn", Inventory{.count = 5});
    EXPECT_EQ(store->ReadAndDeserialize<Inventory>("torn").count, 5);
}

TEST_F(Stores, DamageThatComesBackAfterTheKeyReadsOrIsWrittenCleanlyIsReportedAgain)
{
    const auto store = VNObjectSerializer::Instance();
    // Writes to both tables behind the library's back, so that the record of reported texts is not
    // touched by the writing itself.
    const auto write = [&](const char* preference, const char* object) {
        Raw("VNDatabase")
            .exec(fmt::format("INSERT OR REPLACE INTO VNUserPrefs VALUES ('k', '{}', 'System.Int32');"
                              "INSERT OR REPLACE INTO VNObjectToDisk VALUES ('k', '{}')",
                              preference, object));
    };
    // Brings the file and its tables into being, which the raw connection in write needs.
    VNPlayerPrefs::Set("other", 1);
    // The key is mended outside the game and read, or written by the game.
    const std::function<void()> mends[]{
        [&] {
            write("3", R"({"count":3})");
            EXPECT_EQ(VNPlayerPrefs::Read("k", 0), 3);
            EXPECT_EQ(store->ReadAndDeserialize<Inventory>("k").count, 3);
        },
        [&] {
            VNPlayerPrefs::Set("k", 3);
            store->SerializeAndSave("k", Inventory{.count = 3});
        },
    };
    int reported = 0;
    for (const auto& mend : mends) {
        // Each way of mending is tried twice, so the second round shows that the first mend
        // cleared the record. Two ways with two rounds make four reports for each store.
        for (int time = 0; time < 2; ++time) {
            write("[1,]", "[1,]");
            Start();
            // The second read meets the same text and must add no report, so reported grows by one
            // a round and not by two.
            for (int read = 0; read < 2; ++read) {
                EXPECT_EQ(VNPlayerPrefs::Read("k", 7), 7);
                EXPECT_EQ(store->ReadAndDeserialize<Inventory>("k").count, 1);
            }
            ++reported;
            EXPECT_EQ(CountLogged("The preference k, stored as System.Int32, cannot be read"), reported);
            EXPECT_EQ(CountLogged("The stored object k cannot be read"), reported);
            mend();
        }
    }
    // Each mend removed the entries of its key, so nothing is left in the record of unreadable
    // rows.
    EXPECT_EQ(Raw("VNDatabase").execAndGet("SELECT count(*) FROM VNUnreadableRow").getInt(), 0);

    // A text that reads cleanly as another type is still the damage that was reported.
    write("[1]", "[1]");
    // The text [1] is new damage to an int and is reported. Reading it as a vector succeeds but
    // must not clear that report, or the third read would make it reported + 2.
    EXPECT_EQ(VNPlayerPrefs::Read("k", 7), 7);
    EXPECT_THAT(VNPlayerPrefs::Read<std::vector<int>>("k"), ElementsAre(1));
    EXPECT_EQ(VNPlayerPrefs::Read("k", 7), 7);
    EXPECT_EQ(CountLogged("The preference k, stored as System.Int32, cannot be read"), reported + 1);
}

TEST_F(Stores, AMissingTableReadsAsEmptyAndComesWithItsFirstRow)
{
    EXPECT_FALSE(VNPlayerPrefs::HasKey("a"));
    // Takes the table away while the library's connection is in use, so the next calls must find
    // out for themselves that it is gone.
    Raw("VNDatabase").exec("DROP TABLE VNUserPrefs");
    EXPECT_FALSE(VNPlayerPrefs::HasKey("a"));
    // Deleting from a missing table is logged and does not throw. The Set after it makes the table
    // again.
    VNPlayerPrefs::DeleteValue("a");
    VNPlayerPrefs::Set("a", 1);
    EXPECT_TRUE(VNPlayerPrefs::HasKey("a"));
    ExpectLogged("There is no such table to delete the element id: a");
}

TEST_F(Stores, ClearingATableIsOneTransactionAndClosingTwiceIsLogged)
{
    LibraryDatabase& database = LibraryDatabase::Instance();
    VNPlayerPrefs::Set("a", 1);
    // SQLite counts the transactions that changed the file in its header.
    const auto changes = [&] {
        // The counter is four bytes long, starts at byte 24 and is stored with its highest byte
        // first, hence qFromBigEndian below.
        return QByteArray::fromStdString(Files::Read(FileOf("VNDatabase"), 64 << 20).value()).mid(24, 4);
    };
    const QByteArray before = changes();
    // No Score was stored in this database, yet clearing must succeed and raise the counter by
    // exactly 1. Work split over two transactions would raise it by 2.
    EXPECT_TRUE(database.ClearTable<Score>());
    EXPECT_EQ(qFromBigEndian<quint32>(changes().data()), qFromBigEndian<quint32>(before.data()) + 1);

    // The first call closes the file. The second finds it closed, logs a warning and does no harm.
    database.Dispose();
    database.Dispose();
    // Named within the data folder, as every logged path is.
    EXPECT_EQ(CountLogged("Cant close a null connection with: VNDatabase.db"), 1);
}

TEST_F(Stores, AnObjectThatIsAbsentOrNullLoadsAsAFreshOne)
{
    const auto store = VNObjectSerializer::Instance();
    store->SerializeAndSave("kept", Inventory{.count = 5});
    // Goes in as a row because Save refuses the text null.
    LibraryDatabase::Instance().InsertData(VNObjectToDisk{"nothing", "null"});
    // The empty optional becomes null and is refused before anything is written, so kept still
    // reads as 5 below.
    EXPECT_THROW(store->SerializeAndSave("kept", std::optional<Inventory>()), ArgumentException);

    // The stored null and the missing key both give a fresh Inventory with a count of 1.
    for (const auto& [key, count] : {std::pair("kept", 5), {"nothing", 1}, {"absent", 1}})
        EXPECT_EQ(store->LoadAndDeserialize<Inventory>(key).count, count) << key;
}

TEST_F(Stores, ATableOfAnotherShapeIsKeptAsideAndMadeAnewWithTheRowsThatCanBeRead)
{
    // A declaration for the preference table with the rows to put in it, and what must be left of
    // them after the table has been rebuilt.
    struct Case {
        const char* table;
        const char* rows;
        /// What "a" then reads as.
        int a;
        /// Rows kept beside "a" and "b".
        std::size_t others = 0;
    };
    // Where a key occurs more than once the last row wins, so values 1, 2 and 3 under a read as 3.
    // Without an id column nothing can be found under a, which gives 0. With an integer key the
    // row 7 is kept beside a and b, which makes one other.
    const Case cases[]{
        {"(id varchar, data varchar, objectFullNameType varchar)",
         "('a', '1', 'System.Int32'), ('a', '2', 'System.Int32'), ('a', '3', 'System.Int32')", 3},
        {"(id varchar primary key not null, data varchar)", "('a', '3')", 3},
        {"(id varchar, data varchar primary key, objectFullNameType varchar)", "('a', '3', 'System.Int32')", 3},
        {"(id varchar primary key, data varchar, objectFullNameType varchar, owner varchar not null)",
         "('a', '3', 'System.Int32', 'me')", 3},
        {"(id varchar, data varchar, objectFullNameType varchar, primary key (id, data)) without rowid",
         "('a', '1', 'System.Int32'), ('a', '3', 'System.Int32')", 3},
        {"(data varchar, objectFullNameType varchar)", "('3', 'System.Int32')", 0},
        // Writes fail on these, or change or drop rows.
        {"(id integer primary key, data varchar, objectFullNameType varchar)", "(7, '3', 'System.Int32')", 0, 1},
        {"(id varchar primary key, data integer, objectFullNameType varchar)", "('a', '3', 'System.Int32')", 3},
        {"(id varchar primary key, data varchar check (data <> '2'), objectFullNameType varchar)",
         "('a', '3', 'System.Int32')", 3},
        {"(id varchar primary key, data varchar unique, objectFullNameType varchar)", "('a', '3', 'System.Int32')", 3},
        {"(id varchar primary key, data varchar, objectFullNameType varchar not null)", "('a', '3', 'System.Int32')",
         3},
        {"(id varchar primary key, data varchar, objectFullNameType varchar as ('System.Int32'))", "('a', '3')", 3},
    };
    // Creates the file, so that the first raw connection below can open it.
    VNPlayerPrefs::Set("b", 0);
    int logged = 0;
    for (const auto& [table, rows, a, others] : cases) {
        SCOPED_TRACE(table);
        // The table set aside in the round before is dropped too, so that the count taken from
        // VNUserPrefs.damaged belongs to this round.
        Raw("VNDatabase")
            .exec(fmt::format(R"(DROP TABLE VNUserPrefs; DROP TABLE IF EXISTS "VNUserPrefs.damaged";
                                              CREATE TABLE VNUserPrefs {}; INSERT INTO VNUserPrefs VALUES {})",
                              table, rows));
        // Taken before the start: the table set aside must still hold all of these, even rows that
        // the rebuilt one gave up, such as the first two of three under a.
        const int stored = Raw("VNDatabase").execAndGet("SELECT count(*) FROM VNUserPrefs").getInt();
        Start();

        EXPECT_EQ(VNPlayerPrefs::Get("a", 0), a);
        VNPlayerPrefs::Set("b", 2);
        EXPECT_EQ(VNPlayerPrefs::Get("b", 0), 2);
        EXPECT_EQ(CountLogged("The table VNUserPrefs of the database"), ++logged);
        // The second start meets a table of the right shape, so the number of reports must not
        // move.
        Start();
        VNPlayerPrefs::Set("a", 4);
        // After the Sets a and b are there in every case. The integer key adds its own row, which
        // makes three.
        EXPECT_THAT(VNPlayerPrefs::GetAllUserPrefs(), SizeIs(2 + others));
        EXPECT_EQ(CountLogged("has another shape"), logged);
        EXPECT_EQ(Raw("VNDatabase").execAndGet(R"(SELECT count(*) FROM "VNUserPrefs.damaged")").getInt(), stored);
    }
    ExpectLogged("its key is none rather than id");
    ExpectLogged("it lacks the column objectFullNameType");
    ExpectLogged("its column id is of the type INTEGER rather than varchar");
    ExpectLogged("it is declared with CHECK");
    ExpectLogged("it has the unique index");
    ExpectLogged("its column objectFullNameType is computed");

    Scores().InsertData(Score{"ann", 7});
    Raw("Scores").exec("DROP TABLE Score; CREATE TABLE Score (player varchar primary key, points integer);"
                       "INSERT INTO Score VALUES ('ann', 7)");
    // The columns isBest and time are missing from the old table, so they read as false and the
    // earliest time, which equals a Score given only a name and points.
    EXPECT_THAT(Scores().GetTable<Score>(), ElementsAre(Score{"ann", 7}));
    EXPECT_TRUE(Scores().InsertData(Score{"bob", 1, true}));
    ExpectLogged("it lacks the column isBest; it lacks the column time");

    // A file that cannot be written keeps its table for the run.
    Raw("Scores").exec("DROP TABLE Score; CREATE TABLE Score (player varchar, points integer, isBest integer, time "
                       "varchar); INSERT INTO Score VALUES ('ann', 7, 0, '0001-01-01T00:00:00')");
    std::string readOnly = Files::Read(FileOf("Scores"), 64 << 20).value();
    // Byte 18 of the header is the write version. SQLite knows 1 and 2, and opens a file with a
    // higher one for reading only, so the rebuild cannot be saved.
    readOnly[18] = 3;
    Files::Write(FileOf("Scores"), readOnly);
    SQLDatabase scores = Scores();
    // The second read shows that the rows are still served from the old table and that the failed
    // rebuild is not reported again.
    for (int read = 0; read < 2; ++read)
        EXPECT_THAT(scores.GetTable<Score>(), ElementsAre(Score{"ann", 7}));
    EXPECT_EQ(CountLogged("has another shape (its key is none rather than player) and cannot be made anew"), 1);
}

TEST_F(Stores, WhatIsNoTableOfOursAtATablesNameOrOnItIsMadeATableWithTheRowsThatCanBeRead)
{
    struct Case {
        const char* shape;
        /// What "a" then reads as.
        int a;
    };
    // Where the thing at the name can be queried, its rows are carried over and a reads as 3. The
    // view of a missing table, the index and the virtual table of an unknown module give no rows,
    // hence 0. The index is called vnuserprefs because SQLite compares names without regard to
    // case.
    const Case cases[]{
        {R"(ALTER TABLE VNUserPrefs RENAME TO renamed; CREATE VIEW VNUserPrefs AS SELECT * FROM renamed)", 3},
        {R"(DROP TABLE VNUserPrefs; CREATE VIEW VNUserPrefs AS SELECT * FROM nowhere)", 0},
        {R"(ALTER TABLE VNUserPrefs RENAME TO renamed; CREATE INDEX vnuserprefs ON renamed (id))", 0},
        {R"(ALTER TABLE VNUserPrefs RENAME TO renamed; CREATE VIRTUAL TABLE VNUserPrefs USING fts5(id, data,
            objectFullNameType); INSERT INTO VNUserPrefs SELECT * FROM renamed)",
         3},
        {R"(DROP TABLE VNUserPrefs; CREATE VIRTUAL TABLE VNUserPrefs USING fts5(id, data, objectFullNameType);
            INSERT INTO VNUserPrefs VALUES ('a', '3', 'System.Int32'); PRAGMA writable_schema = ON;
            UPDATE sqlite_master SET sql = replace(sql, 'fts5', 'elsewhere') WHERE name = 'VNUserPrefs')",
         0},
        // What names a function or a collation of another build fails the writes, or the rename of any table.
        {R"(CREATE TRIGGER inserted AFTER INSERT ON VNUserPrefs BEGIN INSERT INTO nowhere VALUES (1); END)", 3},
        {R"(CREATE INDEX collated ON VNUserPrefs (data COLLATE elsewhere))", 3},
        {R"(CREATE INDEX unread ON VNUserPrefs (elsewhere(data)))", 3},
        {R"(ALTER TABLE VNUserPrefs RENAME TO renamed; CREATE TABLE VNUserPrefs (id varchar primary key, data varchar,
            objectFullNameType varchar, made as (elsewhere(data))); INSERT INTO VNUserPrefs SELECT * FROM renamed)",
         3},
        {R"(CREATE VIEW unread AS SELECT * FROM nowhere; CREATE INDEX other ON VNObjectToDisk (data COLLATE elsewhere);
            CREATE UNIQUE INDEX ids ON VNUserPrefs (id))",
         3},
    };
    const auto store = VNObjectSerializer::Instance();
    const std::string remade = "The table VNUserPrefs of the database VNDatabase.db has another shape";
    int logged = 0;
    for (const auto& [shape, a] : cases) {
        SCOPED_TRACE(shape);
        // Each case begins with a new file. The log goes on, so logged counts over all the cases.
        std::filesystem::remove(FileOf("VNDatabase"));
        Start();
        VNPlayerPrefs::Set("a", 3);
        store->SerializeAndSave("kept", Inventory{.count = 5});
        // Closes the library's connection, so that the shape is changed while nothing else has the
        // file open.
        LibraryDatabase::Instance().Dispose();
        {
            // The block ends the connection before Start. The function and the collation are
            // registered on this connection alone, so the library meets their names in the schema
            // without being able to call them.
            SQLite::Database raw = Raw("VNDatabase");
            // A function and a collation of another build, which the game lacks.
            raw.createFunction("elsewhere", 1, true, nullptr,
                               [](sqlite3_context* context, int, sqlite3_value** values) {
                                   // Hands its argument back, so a column or an index computed
                                   // with it holds the plain data.
                                   sqlite3_result_value(context, values[0]);
                               });
            sqlite3_create_collation(raw.getHandle(), "elsewhere", SQLITE_UTF8, nullptr,
                                     [](void*, int length, const void* text, int otherLength, const void* other) {
                                         return std::memcmp(text, other, std::size_t(std::min(length, otherLength)));
                                     });
            raw.exec(shape);
        }
        Start();

        EXPECT_EQ(VNPlayerPrefs::Get("a", 0), a);
        VNPlayerPrefs::Set("b", 2);
        EXPECT_EQ(VNPlayerPrefs::Get("b", 0), 2);
        // The object lies in another table and must outlive the rebuilding, even in the last case,
        // where an index with the unknown collation sits on that table.
        EXPECT_EQ(store->ReadAndDeserialize<Inventory>("kept").count, 5);
        EXPECT_EQ(CountLogged(remade), ++logged);
        // The table has its proper shape by now, so this start must add no report.
        Start();
        VNPlayerPrefs::Set("a", 4);
        EXPECT_EQ(VNPlayerPrefs::Get("b", 0), 2);
        EXPECT_EQ(CountLogged(remade), logged);
    }
    // Neither a rebuild that was given up nor a failed read or write may have been logged in any
    // case.
    EXPECT_EQ(CountLogged("cannot be made anew"), 0);
    EXPECT_EQ(CountLogged("can't"), 0);
}

TEST_F(Stores, RowsAreReplacedByKeyAndFoundByColumn)
{
    const Score ann{"ann", 7, true, Now()};
    // The name ann goes in twice, first with 1 point. The second row takes its place, time and
    // flag included.
    for (const Score& score : {Score{"ann", 1}, ann, Score{"bob", 2}})
        EXPECT_TRUE(Scores().InsertData(score));
    // The row given has 0 points and the stored one has 2, so the key alone decides what is
    // deleted.
    EXPECT_TRUE(Scores().DeleteData(Score{"bob"}));
    // Deleting a row that is not there counts as success.
    EXPECT_TRUE(Scores().DeleteData(Score{"nobody"}));

    EXPECT_THAT(Scores().GetTable<Score>(), ElementsAre(ann));
    // The 5 is bound to the question mark, and only ann with 7 points is above it.
    EXPECT_THAT(Scores().ReadQuery<Score>("SELECT * FROM Score WHERE points > ?", "{0}", {5}), ElementsAre(ann));
    EXPECT_EQ(Scores().GetObjectOrDefault<Score>("points", 7), ann);
    // The value is compared as plain text. Pasted into the statement, it would match every row.
    EXPECT_FALSE(Scores().GetObjectOrDefault<Score>("player", "' OR 1 --"));
    // The column is taken as one name, so this asks for a column called "1 OR points" and fails
    // instead of being read as a condition.
    EXPECT_FALSE(Scores().GetObjectOrDefault<Score>("1 OR points", 0));
    ExpectLogged("no such column");
}

TEST_F(Stores, ARowThatCannotBeReadIsPassedOverAndReportedOnceByItsKey)
{
    SQLDatabase scores = Scores();
    LibraryDatabase& library = LibraryDatabase::Instance();
    for (const char* player : {"ann", "bob", "cid"}) {
        // Both databases get the same three rows, because each one reports its damage under its
        // own name.
        scores.InsertData(Score{player, 1});
        library.InsertData(Score{player, 1});
    }
    // The column is declared for integers, but SQLite keeps a text that it cannot convert, so the
    // cell now holds abc.
    for (const char* name : {"Scores", "VNDatabase"})
        Raw(name).exec("UPDATE Score SET points = 'abc' WHERE player = 'bob'");

    // The row of bob is met by several readers in each of two rounds, and still each database may
    // report it only once.
    for (int read = 0; read < 2; ++read) {
        EXPECT_THAT(scores.GetTable<Score>(), ElementsAre(Score{"ann", 1}, Score{"cid", 1}));
        // SQLite finds that the text abc differs from 2, so the query does return bob's row. The
        // size of 2 shows that it was passed over afterwards, not filtered out.
        EXPECT_THAT(scores.ReadQuery<Score>("SELECT * FROM Score WHERE points <> 2", "{0}"), SizeIs(2));
        EXPECT_FALSE(scores.GetObjectOrDefault<Score>("player", "bob"));
        EXPECT_THAT(library.GetTable<Score>(), ElementsAre(Score{"ann", 1}, Score{"cid", 1}));
    }
    EXPECT_EQ(CountLogged("The row bob of the table Score in the database Scores cannot be read and is passed over"),
              1);
    EXPECT_EQ(CountLogged("The row bob of the table Score in the database VNDatabase cannot be read"), 1);
    // One report for each of the two databases, and none for another row.
    EXPECT_EQ(CountLogged("cannot be read and is passed over"), 2);

    // The row stays for a build that can read it, until its key is written again.
    EXPECT_EQ(Raw("Scores").execAndGet("SELECT points FROM Score WHERE player = 'bob'").getString(), "abc");
    EXPECT_TRUE(scores.InsertData(Score{"bob", 2}));
    EXPECT_THAT(scores.GetTable<Score>(), SizeIs(3));
}

TEST_F(Stores, ACellOfAnyKindInAnyColumnLeavesTheOtherRowsOfEveryReader)
{
    // What SQLite may hand back for a cell, whatever the column's type. The row that holds it cannot be read but for
    // its points, so that a key of every kind is reported.
    const char* cells[]{"X'C3FF'",
                        "CAST(X'C3FF' AS TEXT)",
                        "'a' || char(0) || 'b'",
                        "X''",
                        "randomblob(4 << 20)",
                        "2.5",
                        "1e308",
                        "9223372036854775807",
                        "-1",
                        "'abc'",
                        "char(8238)",
                        "NULL"};
    const char* columns[]{"player", "points", "isBest", "time"};
    SQLDatabase scores = Scores();
    // A second database object on the library's own file, which adds free queries to the ways of
    // reading it.
    ObjectVNDatabase queried("VNDatabase", FileOf("VNDatabase"));
    LibraryDatabase& library = LibraryDatabase::Instance();
    const auto readers = std::map<std::string, std::function<std::vector<Score>()>>{
        {"table", [&] { return scores.GetTable<Score>(); }},
        {"query", [&] { return scores.ReadQuery<Score>("SELECT * FROM Score WHERE points < ?", "{0}", {5}); }},
        {"library table", [&] { return library.GetTable<Score>(); }},
        {"library query", [&] { return queried.ReadQuery<Score>("SELECT * FROM Score"); }},
    };
    scores.InsertData(Score{"ann"});
    library.InsertData(Score{"ann"});
    for (const char* cell : cells) {
        for (const char* column : columns) {
            SCOPED_TRACE(fmt::format("{} = {}", column, cell));
            for (const char* name : {"Scores", "VNDatabase"}) {
                // The points of bob are abc from the start, so the row is unreadable whichever
                // other column is changed; when points is the column, the cell takes the place of
                // abc. OR IGNORE leaves the row as it is where the cell breaks a rule of the
                // table. The NULL time of cid must read as the default.
                Raw(name).exec(fmt::format("DELETE FROM Score; INSERT INTO Score VALUES ('ann', 1, 0, "
                                           "'0001-01-01T00:00:00'), ('bob', 'abc', 0, NULL), ('cid', 1, 0, NULL);"
                                           "UPDATE OR IGNORE Score SET {} = {} WHERE player = 'bob'",
                                           column, cell));
            }
            for (const auto& [reader, read] : readers) {
                std::vector<Score> rows;
                ASSERT_NO_THROW(rows = read()) << reader;
                // Asks for a superset because some cells make bob readable, such as -1 in points,
                // and the row may then appear as well.
                EXPECT_THAT(rows, IsSupersetOf({Score{"ann", 1}, Score{"cid", 1}})) << reader;
            }
            EXPECT_EQ(scores.GetObjectOrDefault<Score>("player", "cid"), (Score{"cid", 1}));
        }
    }

    // So do the preferences and the objects, whose texts are read once their rows are.
    const auto store = VNObjectSerializer::Instance();
    VNPlayerPrefs::Set("kept", 1);
    store->SerializeAndSave("kept", Inventory{.count = 5});
    for (const char* cell : cells) {
        for (const char* column : {"id", "data", "objectFullNameType"}) {
            SCOPED_TRACE(fmt::format("{} = {}", column, cell));
            // VNObjectToDisk has no column objectFullNameType, so for that one its data is changed
            // instead. The doubled braces come out of the formatting as single ones, which stores
            // {"count":3}.
            Raw("VNDatabase")
                .exec(fmt::format("INSERT OR REPLACE INTO VNUserPrefs VALUES ('k', '3', 'System.Int32');"
                                  "INSERT OR REPLACE INTO VNObjectToDisk VALUES ('k', '{{\"count\":3}}');"
                                  "UPDATE OR IGNORE VNUserPrefs SET {0} = {1} WHERE id = 'k';"
                                  "UPDATE OR IGNORE VNObjectToDisk SET {2} = {1} WHERE id = 'k'",
                                  column, cell, column == std::string_view("id") ? "id" : "data"));
            // What k reads as depends on the cell, so the check is only that nothing is thrown.
            ASSERT_NO_THROW(VNPlayerPrefs::Read("k", 7));
            ASSERT_NO_THROW(store->ReadAndDeserialize<Inventory>("k"));
            EXPECT_EQ(VNPlayerPrefs::Read("kept", 0), 1);
            EXPECT_EQ(store->ReadAndDeserialize<Inventory>("kept").count, 5);
            // The damaged k may be missing from the list, but kept must be in it.
            EXPECT_THAT(VNPlayerPrefs::GetAllUserPrefs(), SizeIs(Ge(1)));
        }
    }
    EXPECT_EQ(CountLogged("Failed to read"), 0);
    EXPECT_EQ(CountLogged("can't read"), 0);
    // A key that is no text of its own is named by its bytes, and a long one is cut.
    ExpectLogged("The row X'C3FF' of the table Score in the database Scores cannot be read");
    // The blob of 4 MiB was a key for a while, so a report that named its key in full would be far
    // longer than this.
    for (const LogLine& line : Logs())
        EXPECT_LT(line.text.size(), 2000);
}

TEST_F(Stores, ALockedDatabaseIsWaitedForAWhileThenReportedOnceAndWorksAgainOnceFree)
{
    SQLDatabase scores = Scores();
    VNPlayerPrefs::Set("a", 1);
    {
        // Another process that holds the files for a moment.
        std::latch locked(1);
        // The latch holds the test back until both files are locked, so the calls below cannot
        // slip in first. The locks go after 200 ms, well within the 2 s that a busy file is waited
        // for.
        const std::jthread other([&] {
            SQLite::Database locks[]{Raw("Scores"), Raw("VNDatabase")};
            for (SQLite::Database& lock : locks)
                lock.exec("BEGIN EXCLUSIVE");
            locked.count_down();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        });
        locked.wait();
        // Both calls must wait and then succeed, without a word about the lock in the log.
        EXPECT_TRUE(scores.InsertData(Score{"ann"}));
        EXPECT_EQ(VNPlayerPrefs::Get("a", 0), 1);
        EXPECT_EQ(CountLogged("database is locked"), 0);
    }
    {
        // These locks last to the end of the block, so each call below waits in vain and then
        // fails.
        SQLite::Database locks[]{Raw("Scores"), Raw("VNDatabase")};
        for (SQLite::Database& lock : locks)
            lock.exec("BEGIN EXCLUSIVE");
        EXPECT_FALSE(scores.InsertData(Score{"ann"}));
        EXPECT_FALSE(scores.DeleteData(Score{"ann"}));
        EXPECT_THAT(scores.GetTable<Score>(), IsEmpty());
        EXPECT_FALSE(LibraryDatabase::Instance().ClearTable<VNUserPrefs>());
        EXPECT_FALSE(VNPlayerPrefs::HasKey("a"));
        // Five calls failed, three on Scores and two on VNDatabase, and each left one line.
        EXPECT_EQ(CountLogged("database is locked"), 5);
        // Each database tells once what the lock costs; its later failures are warnings.
        EXPECT_EQ(CountErrors("database is locked"), 2);
        EXPECT_EQ(CountErrors("database is locked; the player's progress is not kept until this ends"), 2);
    }
    // Leaving the block closed the raw connections and ended their transactions, so the databases
    // open as before without a restart.
    EXPECT_TRUE(scores.InsertData(Score{"ann"}));
    EXPECT_EQ(VNPlayerPrefs::Get("a", 0), 1);
}

TEST_F(Stores, AReadOnlyDatabaseIsReportedOnceAndLeftAsItIs)
{
    Scores().InsertData(Score{"ann"});
    std::string readOnly = Files::Read(FileOf("Scores"), 64 << 20).value();
    // A write version from the future makes the file read-only, whoever runs the test.
    readOnly[18] = 3;
    Files::Write(FileOf("Scores"), readOnly);
    // The library's file gets the bytes of the scores as well, so it is a valid database that
    // lacks the library's tables and cannot be given them.
    Files::Write(FileOf("VNDatabase"), readOnly);
    Start();

    SQLDatabase scores = Scores();
    // Two writes to each database in three rounds make the 12 logged lines below, six for each.
    for (int write = 0; write < 3; ++write) {
        EXPECT_FALSE(scores.InsertData(Score{"bob"}));
        EXPECT_FALSE(scores.DeleteData(Score{"ann"}));
        EXPECT_FALSE(LibraryDatabase::Instance().InsertData(VNObjectToDisk{"a", "1"}));
        VNPlayerPrefs::Set("a", write);
    }
    EXPECT_THAT(scores.GetTable<Score>(), ElementsAre(Score{"ann"}));
    // Being read-only is no damage: the file must stay as it is, byte for byte, and must not be
    // moved away.
    EXPECT_EQ(Files::Read(FileOf("VNDatabase"), 64 << 20), readOnly);
    EXPECT_FALSE(std::filesystem::exists(FileOf("VNDatabase").string() + ".damaged"));
    // Each database tells once that the player's progress is not kept; its later failures are warnings.
    EXPECT_EQ(CountLogged("readonly database"), 12);
    EXPECT_EQ(CountErrors("readonly database"), 2);
    EXPECT_EQ(CountErrors("readonly database; the player's progress is not kept until this ends"), 2);
}

TEST_F(Stores, ADamagedDatabaseIsKeptAsideAndANewOneTakesItsPlace)
{
    VNPlayerPrefs::Set("a", 1);
    Scores().InsertData(Score{"ann"});
    std::string random(8192, 0);
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::ranges::generate(random, std::mt19937(7));
    // Cut after its first page, a file still names its tables but has lost their rows.
    const auto truncated = [&](const std::string& name) {
        return Files::Read(FileOf(name), 64 << 20).value().substr(0, 4096);
    };
    // The truncated copies are made here, while both files are still whole. Each file is damaged
    // in three ways: random bytes, a page of one letter, and the first page alone.
    const std::map<std::string, std::vector<std::string>> kinds{
        {"Scores", {random, std::string(4096, 'x'), truncated("Scores")}},
        {"VNDatabase", {random, std::string(4096, 'x'), truncated("VNDatabase")}}};
    // Whatever meets the damage first mends it.
    const std::function<void()> firstUses[]{
        // A read and a write take turns as the first call after the damage, since either must be
        // able to start the new file.
        [] { EXPECT_FALSE(VNPlayerPrefs::HasKey("a")); },
        [] { EXPECT_TRUE(LibraryDatabase::Instance().ClearTable<VNUserPrefs>()); },
    };

    int start = 0;
    for (const auto& firstUse : firstUses) {
        // Two first uses with three kinds of damage make six rounds, numbered on by start so that
        // the names of the copies can be foretold.
        for (std::size_t kind = 0; kind < 3; ++kind, ++start) {
            SCOPED_TRACE(start);
            for (const auto& [name, bytes] : kinds)
                Files::Write(FileOf(name), bytes[kind]);
            Start();

            firstUse();
            EXPECT_FALSE(VNPlayerPrefs::HasKey("a"));
            VNPlayerPrefs::Set("a", 2);
            EXPECT_EQ(VNPlayerPrefs::Get("a", 0), 2);
            SQLDatabase scores = Scores();
            // Empty and not failed: the new file already has the table, though its rows are gone.
            EXPECT_THAT(scores.GetTable<Score>(), IsEmpty());
            EXPECT_TRUE(scores.InsertData(Score{"bob"}));
            EXPECT_THAT(scores.GetTable<Score>(), ElementsAre(Score{"bob"}));
            // Two files are damaged in each round, so the third round ends with 6 reports.
            EXPECT_EQ(CountLogged("is damaged"), 2 * (start + 1));

            // The first copy is called .damaged and the next ones are numbered from 2, so a start
            // of 1 gives .damaged-2. An earlier copy is never overwritten.
            const std::string copy = start == 0 ? ".damaged" : fmt::format(".damaged-{}", start + 1);
            for (const auto& [name, bytes] : kinds)
                EXPECT_EQ(Files::Read(FileOf(name).string() + copy, 64 << 20), bytes[kind]) << name;
        }
    }
    // The files are whole now, so this start keeps the last value and adds nothing to the 12
    // reports.
    Start();
    EXPECT_EQ(VNPlayerPrefs::Get("a", 0), 2);
    EXPECT_EQ(CountLogged("is damaged"), 2 * start);
}

TEST_F(Stores, WhatLiesInPlaceOfADatabaseAndIsNoFileThatCanBeReadIsKeptAside)
{
    namespace fs = std::filesystem;
    VNPlayerPrefs::Set("kept", 1);
    LibraryDatabase::Instance().Dispose();
    // Adding to the folder's name puts the file beside the data folder and not in it, which is
    // what the links below must not be followed to.
    const fs::path outside = options.dataFolder.string() + "-outside.db";
    fs::copy_file(FileOf("VNDatabase"), outside);
    const std::string outsideBytes = Files::Read(outside, 64 << 20).value();
    ObeyingPermissions obeying;

    // One way of putting something unusable at the name of a database or of a file beside it, and
    // the check that the same thing lies under the copy's name afterwards.
    struct Kind {
        std::string name;
        /// Where the damage lies, beside the file.
        std::string suffix;
        // Gets the path with the suffix already added, while isKept gets the path of the copy.
        std::function<void(const fs::path&)> damage;
        std::function<bool(const fs::path&)> isKept;
        /// The damage meets a database that keeps a write-ahead log.
        bool hasLog = false;
    };
    const Kind kinds[]{
        {"folder", "",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directories(file / "inside");
         },
         [](const fs::path& copy) { return fs::is_directory(copy / "inside"); }},
        {"pipe", "",
         [](const fs::path& file) {
             fs::remove(file);
             EXPECT_EQ(mkfifo(file.c_str(), 0644), 0);
         },
         [](const fs::path& copy) { return fs::is_fifo(copy); }},
        {"link out of the folder", "",
         [&](const fs::path& file) {
             fs::remove(file);
             fs::create_symlink(outside, file);
         },
         [&](const fs::path& copy) { return fs::read_symlink(copy) == outside; }},
        {"unreadable file", "", [](const fs::path& file) { fs::permissions(file, fs::perms::none); },
         [](const fs::path& copy) { return fs::status(copy).permissions() == fs::perms::none; }},
        {"folder for a journal", "-journal", [](const fs::path& file) { fs::create_directories(file); },
         [](const fs::path& copy) { return fs::is_directory(copy); }},
        {"folder for a write-ahead log", "-wal", [](const fs::path& file) { fs::create_directories(file); },
         [](const fs::path& copy) { return fs::is_directory(copy); }, true},
        {"write-ahead log linked to a file outside", "-wal",
         [&](const fs::path& file) { fs::create_symlink(outside, file); },
         [&](const fs::path& copy) { return fs::read_symlink(copy) == outside; }, true},
        {"write-ahead log that cannot be written", "-wal",
         [](const fs::path& file) {
             Files::Write(file, "");
             fs::permissions(file, fs::perms::owner_read);
         },
         [](const fs::path& copy) { return fs::status(copy).permissions() == fs::perms::owner_read; }, true},
        {"shared memory linked to /dev/zero", "-shm",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         [](const fs::path& copy) { return fs::read_symlink(copy) == "/dev/zero"; }, true},
        {"pipe for shared memory", "-shm", [](const fs::path& file) { EXPECT_EQ(mkfifo(file.c_str(), 0644), 0); },
         [](const fs::path& copy) { return fs::is_fifo(copy); }, true},
    };

    std::map<std::string, int> copies;
    int logged = 0;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // These rows are in the files before the damage, so that it can be seen whether they
        // outlast it.
        VNPlayerPrefs::Set("kept", 1);
        Scores().InsertData(Score{"ann"});
        LibraryDatabase::Instance().Dispose();
        for (const char* name : {"VNDatabase", "Scores"}) {
            // SQLite notes the journal mode in the file itself, so the next connection looks for
            // the -wal and -shm files and runs into the damage there.
            if (kind.hasLog)
                Raw(name).exec("PRAGMA journal_mode = WAL");
            kind.damage(FileOf(name).string() + kind.suffix);
        }
        Start();

        // Only the journal's damage leaves the rows.
        const bool keepsRows = !kind.suffix.empty();
        // With an empty suffix the database itself was replaced and its rows are gone. With any
        // other suffix only the neighbour may be moved away, and the rows must stay.
        EXPECT_EQ(VNPlayerPrefs::HasKey("kept"), keepsRows);
        VNPlayerPrefs::Set("new", 2);
        SQLDatabase scores = Scores();
        EXPECT_EQ(std::ranges::count(scores.GetTable<Score>(), Score{"ann"}), keepsRows ? 1 : 0);
        EXPECT_TRUE(scores.InsertData(Score{"bob"}));
        // One report for each of the two databases. The sum is kept, because the second start
        // below must not add to it.
        EXPECT_EQ(CountLogged("is damaged"), logged += 2);

        Start();
        EXPECT_EQ(VNPlayerPrefs::Get("new", 0), 2);
        EXPECT_EQ(CountLogged("is damaged"), logged);
        for (const char* name : {"VNDatabase", "Scores"}) {
            // A save holds the file alone, so it keeps a rollback journal: its header says so.
            EXPECT_EQ(Files::Read(FileOf(name), 64 << 20).value().substr(18, 2), "\1\1") << name;
            const std::string damaged = FileOf(name).string() + kind.suffix;
            // The copies are numbered for each path by itself. The folder, the pipe, the link and
            // the unreadable file all lie at the same name, so the folder becomes .damaged and the
            // pipe .damaged-2.
            const int number = ++copies[damaged];
            const fs::path copy = damaged + (number == 1 ? ".damaged" : fmt::format(".damaged-{}", number));
            EXPECT_TRUE(kind.isKept(copy)) << copy;
        }
    }
    // The links themselves were moved. Had one been followed and written through, these bytes
    // would differ.
    EXPECT_EQ(Files::Read(outside, 64 << 20), outsideBytes);
    fs::remove(outside);
}

TEST_F(Stores, WhatTurnsUpBesideAnOpenDatabaseAndCannotBeUsedIsKeptAside)
{
    namespace fs = std::filesystem;
    VNPlayerPrefs::Set("kept", 1);
    // There is no Start after this, so the folder is met by a database that is already in use.
    fs::create_directories(FileOf("VNDatabase").string() + "-wal");
    // The row must still be found, since the folder beside the file is set aside and the file
    // itself is not.
    EXPECT_EQ(VNPlayerPrefs::Get("kept", 0), 1);
    VNPlayerPrefs::Set("new", 2);
    EXPECT_TRUE(fs::is_directory(FileOf("VNDatabase").string() + "-wal.damaged"));
    EXPECT_EQ(CountLogged("The write-ahead log of the database"), 1);
}

TEST_F(Stores, TheFilesBesideADatabaseAreLookedAtWhereTheyLieAndAFailedMoveIsSeen)
{
    namespace fs = std::filesystem;
    // A folder on the way that links outside is kept aside by the walk, not followed to what lies there.
    const fs::path outside = options.dataFolder.string() + "-outside";
    fs::create_directories(outside);
    // A real database with a row waits behind the link, and a folder sits in place of its
    // write-ahead log. Following the link would show ann or move that folder, and both are checked
    // below.
    SQLDatabase("Scores", outside / "Scores.db", {Table::Of<Score>()}).InsertData(Score{"ann"});
    fs::create_directories(outside / "Scores.db-wal");
    const auto picture = [&] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(outside))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared.
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> before = picture();
    fs::create_directory_symlink(outside, options.dataFolder / "linked");
    {
        SQLDatabase scores("Scores", options.dataFolder / "linked" / "Scores.db", {Table::Of<Score>()});
        EXPECT_THAT(scores.GetTable<Score>(), IsEmpty());
        EXPECT_TRUE(scores.InsertData(Score{"bob"}));
    }
    EXPECT_EQ(picture(), before);
    // The link was moved under the new name, and a real folder with a new database took its place.
    EXPECT_TRUE(fs::is_symlink(options.dataFolder / "linked.damaged"));
    EXPECT_TRUE(fs::is_regular_file(options.dataFolder / "linked" / "Scores.db"));
    fs::remove_all(outside);

    // The journal of a damaged file that cannot be set aside with it would be played back into a new one.
    fs::create_directories(FileOf("Scores") / "inside");
    fs::create_directories(FileOf("Scores").string() + ".damaged-journal/inside");
    Files::Write(FileOf("Scores").string() + "-journal", "a journal");
    Files::Write(FileOf("Scores").string() + "-journal.damaged", "");
    // Takes the names from .damaged-2 to .damaged-1000, so that none is left for the journal.
    for (int number = 2; number <= 1000; ++number)
        std::ofstream(fmt::format("{}-journal.damaged-{}", FileOf("Scores").string(), number));
    SQLDatabase scores = Scores();
    // The database must still work for this run, although its file cannot be used.
    EXPECT_TRUE(scores.InsertData(Score{"bob"}));
    EXPECT_THAT(scores.GetTable<Score>(), ElementsAre(Score{"bob"}));
    // The journal must not have been played back, emptied or deleted.
    EXPECT_EQ(Files::Read(FileOf("Scores").string() + "-journal", 1024), "a journal");
    EXPECT_EQ(CountErrors("The database Scores.db cannot be used (it is a folder; it is kept as Scores.db.damaged, but "
                          "its journal stays: Cannot set Scores.db-journal aside"),
              1);
}

TEST_F(Stores, ADatabaseRemovedOrReplacedWhileItIsOpenIsOpenedAgainAtItsName)
{
    namespace fs = std::filesystem;
    SQLDatabase scores = Scores();
    VNPlayerPrefs::Set("a", 1);
    EXPECT_TRUE(scores.InsertData(Score{"ann"}));
    const std::function<void(const fs::path&)> changes[]{
        // On POSIX systems a removed file lives on for those who have it open, so a connection
        // that did not look would go on writing to a file without a name.
        [](const fs::path& file) { fs::remove(file); },
        // Another file renamed over it, as a copy put back from elsewhere is.
        [&](const fs::path& file) {
            const fs::path other = options.dataFolder / "other.db";
            SQLite::Database(other.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                .exec("CREATE TABLE Score (player varchar primary key not null, points integer, isBest integer, time "
                      "varchar); INSERT INTO Score VALUES ('cid', 3, 0, '0001-01-01T00:00:00')");
            // The rename puts a different file at the name at once, while the open connection
            // still holds the old one. The new file has only the table Score, so the library has
            // to make its own tables in it.
            fs::rename(other, file);
        },
    };
    int logged = 0;
    int changed = 0;
    for (const auto& change : changes) {
        for (const char* name : {"Scores", "VNDatabase"})
            change(FileOf(name));
        // What is read is what the file at the name holds, not what the one that was there held.
        EXPECT_EQ(scores.GetTable<Score>().size(), ++changed == 1 ? 0 : 1);
        EXPECT_FALSE(VNPlayerPrefs::HasKey("a"));
        EXPECT_TRUE(scores.InsertData(Score{"bob"}));
        VNPlayerPrefs::Set("b", 2);
        EXPECT_EQ(VNPlayerPrefs::Get("b", 0), 2);
        // The raw connection opens the file by its name, so it proves that the writes reached the
        // file that lies there now.
        EXPECT_EQ(Raw("VNDatabase").execAndGet("SELECT data FROM VNUserPrefs WHERE id = 'b'").getString(), "2");
        EXPECT_EQ(Raw("Scores").execAndGet("SELECT count(*) FROM Score WHERE player = 'bob'").getInt(), 1);
        // Both databases notice each change and report it, which adds 2 a round.
        EXPECT_EQ(CountErrors("was removed or replaced while the game ran: it is opened again"), logged += 2);
    }
    // The bob of the first round went with the replaced file, and this one was added beside cid in
    // the second.
    EXPECT_THAT(scores.GetTable<Score>(), UnorderedElementsAre(Score{"bob"}, Score{"cid", 3}));
    // SQLite answers a write to a database that was moved away with a read-only error, which must
    // not come up here.
    EXPECT_EQ(CountLogged("readonly"), 0);
}

TEST_F(Stores, ADatabaseWhosePathIsLongerThanSQLiteOpensIsKeptInMemoryAndSaysWhy)
{
    namespace fs = std::filesystem;
    // SQLite opens a path of up to 512 bytes, and makes its journal's name by adding "-journal" to it.
    for (const std::size_t length : {504, 505}) {
        fs::path folder = fs::absolute(options.dataFolder) / std::to_string(length);
        // Adds folders of 150 letters until what is left fits into one file name, as file systems
        // commonly limit a single name to 255 bytes.
        while (folder.string().size() + 200 < length)
            folder /= std::string(150, 'f');
        // The 4 stands for the separator and ".db", so the letters fill the path to exactly the
        // wanted length.
        const fs::path file = folder / (std::string(length - folder.string().size() - 4, 's') + ".db");
        ASSERT_EQ(file.string().size(), length);
        fs::create_directories(folder);
        SQLDatabase scores("Scores", file, {Table::Of<Score>()});
        EXPECT_TRUE(scores.InsertData(Score{"ann"}));
        // Both lengths must work alike for the caller. The difference shows only in whether there
        // is a file afterwards.
        EXPECT_THAT(scores.GetTable<Score>(), ElementsAre(Score{"ann"}));
        EXPECT_EQ(fs::exists(file), length == 504) << length;
    }
    EXPECT_EQ(
        CountErrors("(its path is 505 bytes long, and SQLite opens none longer than 504): this run keeps its data "
                    "in memory only"),
        1);
    // Counted without the reason, to show that the path of 504 bytes was not kept in memory too.
    EXPECT_EQ(CountErrors("keeps its data in memory only"), 1);
}

TEST_F(Stores, ADatabaseWhoseNameCannotBeFreedIsKeptInMemoryForTheRun)
{
    const std::filesystem::path folder = options.dataFolder / "locked";
    // A folder lies at the name of the database, so it would have to be moved before a file could
    // be made there.
    std::filesystem::create_directories(folder / "Scores.db");
    // Without the right to write in the parent folder nothing in it can be renamed, so the name
    // cannot be freed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        ObeyingPermissions obeying;
        SQLDatabase scores("Scores", folder / "Scores.db", {Table::Of<Score>()});
        EXPECT_TRUE(scores.InsertData(Score{"ann"}));
        EXPECT_THAT(scores.GetTable<Score>(), ElementsAre(Score{"ann"}));
        // The folder is still there, so nothing was moved or deleted to make room.
        EXPECT_TRUE(std::filesystem::is_directory(folder / "Scores.db"));
    }
    EXPECT_EQ(CountLogged("this run keeps its data in memory only"), 1);
    // Gives the rights back, without which the folder's content could not be deleted later.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

} // namespace
} // namespace VNCore
