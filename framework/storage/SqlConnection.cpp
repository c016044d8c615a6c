#include "framework/storage/SqlConnection.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/device/Files.h"

#include <QUtf8StringView>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <unistd.h>

namespace VNCore {
namespace {

std::string_view ColumnType(const Json& sample)
{
    if (sample.is_number_float())
        return "float";
    return sample.is_number() || sample.is_boolean() ? "integer" : "varchar";
}

void Bind(SQLite::Statement& statement, int index, const Json& value)
{
    if (value.is_null())
        statement.bind(index);
    else if (value.is_boolean())
        statement.bind(index, int(value.get<bool>()));
    else if (value.is_number_integer())
        statement.bind(index, value.get<std::int64_t>());
    else if (value.is_number())
        statement.bind(index, value.get<double>());
    else
        statement.bind(index, value.get<std::string>());
}

Json ValueOf(const SQLite::Column& column)
{
    if (column.isNull())
        return nullptr;
    if (column.isInteger())
        return column.getInt64();
    return column.isFloat() ? Json(column.getDouble()) : Json(column.getString());
}

/// How a key is named in a line of the log: a text as it is, unless it holds bytes that are no UTF-8 or control
/// characters, which would garble or split the line, and then by its bytes as SQLite writes them. A long one is cut.
std::string KeyText(const Json& key)
{
    constexpr int MostCharacters = 64;
    constexpr std::size_t MostBytes = 32;
    if (!key.is_string())
        return key.dump();
    const std::string& text = key.get_ref<const std::string&>();
    const bool isPlain = std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; }) &&
                         QUtf8StringView(text).isValidUtf8();
    if (isPlain) {
        std::string cut = FirstCharacters(text, MostCharacters);
        return cut.size() < text.size() ? cut + "…" : cut;
    }
    std::string bytes = "X'";
    for (const unsigned char c : std::string_view(text).substr(0, MostBytes))
        bytes += fmt::format("{:02X}", c);
    return bytes + (text.size() > MostBytes ? "…'" : "'");
}

/// How long a statement waits for a file that another connection holds before it gives up.
constexpr int BusyWaitInMilliseconds = 2000;

bool IsDamage(const SQLite::Exception& error)
{
    const int code = error.getErrorCode() & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

/// Whether SQLite failed to open a file that it needs for a reason that lasts; running out of descriptors or memory
/// passes.
bool CannotOpen(const SQLite::Exception& error, SQLite::Database& database)
{
    if ((error.getErrorCode() & 0xff) != SQLITE_CANTOPEN)
        return false;
    const int reason = sqlite3_system_errno(database.getHandle());
    return reason != EMFILE && reason != ENFILE && reason != ENOMEM && reason != EINTR && reason != EAGAIN;
}

bool IsBusy(const SQLite::Exception& error)
{
    const int code = error.getErrorCode() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

/// Whether a failure comes from the state of the file or of the device, and so fails the statements after it too.
bool IsLasting(int code)
{
    constexpr int Lasting[]{SQLITE_READONLY, SQLITE_BUSY,   SQLITE_LOCKED,  SQLITE_FULL,  SQLITE_CANTOPEN,
                            SQLITE_IOERR,    SQLITE_PERM,   SQLITE_NOMEM,   SQLITE_NOLFS, SQLITE_AUTH,
                            SQLITE_CORRUPT,  SQLITE_NOTADB, SQLITE_PROTOCOL};
    return std::ranges::find(Lasting, code) != std::end(Lasting);
}

/// What keeps SQLite from using what lies at the path; none when nothing does or it is a file that can be opened with
/// the access given. The names present in its folder come from the walk of the data folder (Files.h), which has kept
/// aside a link or anything but a folder on the way, so that the file is looked at where it lies. A link at the name is
/// no file of ours, wherever it points.
std::optional<std::string> Unusable(const std::filesystem::path& file, const std::set<std::string>& present,
                                    int access = O_RDONLY)
{
    if (!present.contains(file.filename().string()))
        return std::nullopt;
    std::error_code error;
    switch (std::filesystem::symlink_status(file, error).type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
        return std::nullopt;
    case std::filesystem::file_type::regular:
        break;
    case std::filesystem::file_type::directory:
        return "it is a folder";
    case std::filesystem::file_type::symlink:
        return "it is a link";
    default:
        return "it is no regular file";
    }

    const int descriptor = ::open(file.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    // Anything else, such as too many open files, passes.
    const int reason = errno;
    return reason == EACCES || reason == EPERM || reason == EROFS
               ? std::optional(fmt::format("it cannot be {}: {}", access == O_RDONLY ? "read" : "written",
                                           std::generic_category().message(reason)))
               : std::nullopt;
}

/// The files that SQLite keeps beside a database while it writes, each with how SQLite opens it. A write-ahead log
/// and its shared memory are opened for writing even to read the database.
struct SideFile {
    std::string_view suffix;
    std::string_view name;
    int access;
};

constexpr SideFile SideFiles[]{
    {"-journal", "journal", O_RDONLY}, {"-wal", "write-ahead log", O_RDWR}, {"-shm", "shared memory", O_RDWR}};

/// Whether a table that SQLite describes has the column.
bool Holds(const std::vector<Json>& found, const std::string& column)
{
    return std::ranges::any_of(found, [&](const Json& described) { return described.at("name") == column; });
}

/// The affinity that SQLite gives a declared type, by its rules: it decides what becomes of a value that is stored.
std::string_view Affinity(std::string declared)
{
    std::ranges::transform(declared, declared.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    const auto has = [&](std::string_view part) { return declared.find(part) != std::string::npos; };
    if (has("INT"))
        return "integer";
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return "text";
    if (has("BLOB") || declared.empty())
        return "blob";
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return "real";
    return "numeric";
}

/// The words of an SQL text outside its strings, quoted names and comments, in capitals.
std::set<std::string> Keywords(std::string_view sql)
{
    std::set<std::string> words;
    for (std::size_t at = 0; at < sql.size();) {
        const char c = sql[at];
        const auto skipTo = [&](std::string_view end) {
            const std::size_t found = sql.find(end, at + 1);
            at = found == std::string_view::npos ? sql.size() : found + end.size();
        };
        if (c == '\'' || c == '"' || c == '`')
            skipTo(std::string_view(&c, 1));
        else if (c == '[')
            skipTo("]");
        else if (sql.substr(at, 2) == "--")
            skipTo("\n");
        else if (sql.substr(at, 2) == "/*")
            skipTo("*/");
        else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::string word;
            for (; at < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[at])) || sql[at] == '_'); ++at)
                word += char(std::toupper(static_cast<unsigned char>(sql[at])));
            words.insert(std::move(word));
        } else {
            ++at;
        }
    }
    return words;
}

/// What keeps a table that SQLite describes from holding the rows: each of their columns with the type that the game
/// gives it and no rule on it, their key alone, and no other column that demands a value.
std::vector<std::string> Differences(const Table& table, const std::vector<Json>& found)
{
    std::vector<std::string> differences;
    for (const auto& [column, sample] : table.columns.items()) {
        if (!Holds(found, column))
            differences.push_back("it lacks the column " + column);
    }
    std::vector<std::string> keys;
    for (const Json& described : found) {
        const std::string column = described.at("name");
        const bool isOurs = table.columns.contains(column);
        if (described.at("pk") != 0)
            keys.push_back(column);
        // A column of another's that is computed may name a function that this build lacks, failing every read.
        if (described.at("hidden") != 0)
            differences.push_back("its column " + column + " is computed");
        if (const std::string type = described.at("type");
            isOurs && Affinity(type) != Affinity(std::string(ColumnType(table.columns.at(column))))) {
            differences.push_back(fmt::format("its column {} is of the type {} rather than {}", column,
                                              type.empty() ? "none" : type, ColumnType(table.columns.at(column))));
        }
        if (described.at("pk") == 0 && described.at("notnull") != 0 && (isOurs || described.at("dflt_value").is_null()))
            differences.push_back("it requires a value for its column " + column);
    }
    if (keys != std::vector(1, table.primaryKey)) {
        differences.push_back(fmt::format("its key is {} rather than {}",
                                          keys.empty() ? "none" : fmt::format("{}", fmt::join(keys, " and ")),
                                          table.primaryKey));
    }
    return differences;
}

/// A table made "WITHOUT ROWID" has none.
bool HasRowIds(SQLite::Database& database, const std::string& table)
{
    try {
        SQLite::Statement(database, fmt::format("SELECT rowid FROM \"{}\" LIMIT 0", table));
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

std::unique_ptr<SQLite::Database> Connect(const std::string& file)
{
    return std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                              BusyWaitInMilliseconds);
}

} // namespace

SqlConnection::SqlConnection(std::filesystem::path file) : path(std::move(file)) {}

SqlConnection::~SqlConnection() = default;

bool SqlConnection::Open()
{
    // SQLite names the journal after the file, and opens no path longer than its bound.
    constexpr std::size_t MostPathBytes = 512 - std::string_view("-journal").size();
    if (const std::size_t length = std::filesystem::absolute(path).string().size(); length > MostPathBytes) {
        return InMemory(
            fmt::format("its path is {} bytes long, and SQLite opens none longer than {}", length, MostPathBytes));
    }
    std::set<std::string> present;
    try {
        present = Present();
    } catch (const std::exception& error) {
        return InMemory(error.what());
    }
    if (const auto damage = Unusable(path, present)) {
        SetAside(*damage, present);
        return true;
    }
    try {
        SetAsideSideFiles(present);
    } catch (const std::exception& error) {
        return InMemory(error.what());
    }

    const bool isNew = !present.contains(path.filename().string());
    try {
        Use(Connect(path.string()));
    } catch (const std::exception& error) {
        return InMemory(error.what());
    }
    LeaveWriteAheadLog();
    return isNew;
}

std::set<std::string> SqlConnection::Present()
{
    const std::vector<std::string> names = Files::List(path.parent_path());
    // The walk keeps aside a link or anything but a folder in the place of a folder on the way, which SQLite needs.
    std::error_code reportedByOpening;
    std::filesystem::create_directories(path.parent_path(), reportedByOpening);
    return {names.begin(), names.end()};
}

bool SqlConnection::SetAsideSideFiles(const std::set<std::string>& present)
{
    bool isSetAside = false;
    for (const SideFile& side : SideFiles) {
        const std::filesystem::path file = path.string() + std::string(side.suffix);
        const auto damage = Unusable(file, present, side.access);
        if (!damage)
            continue;
        try {
            const std::filesystem::path copy = Files::SetAside(file);
            Log::Error("The {} of the database {} is damaged ({}): it is kept as {}", side.name, path.string(), *damage,
                       copy.filename().string());
            isSetAside = true;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("its {} is damaged ({}); {}", side.name, *damage, error.what()));
        }
    }
    return isSetAside;
}

bool SqlConnection::InMemory(const std::string& reason)
{
    Log::Error("The database {} cannot be used ({}): this run keeps its data in memory only", path.string(), reason);
    Use(Connect(":memory:"));
    for (const Table& table : tables)
        Create(table);
    return true;
}

void SqlConnection::Close()
{
    database.reset();
}

void SqlConnection::Use(std::unique_ptr<SQLite::Database> connected)
{
    database = std::move(connected);
    waitsWhenBusy = true;
    checked.clear();
}

SQLite::Database& SqlConnection::Opened()
{
    if (!database)
        throw std::runtime_error("the database is not open");
    return *database;
}

void SqlConnection::OpenAgainWhenMoved(bool hasMoved)
{
    if (!hasMoved && database) {
        int moved = 0;
        hasMoved = sqlite3_file_control(database->getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
                   moved != 0;
    }
    if (!hasMoved)
        return;
    // The connection still holds the file that was at the name, which no later start will read: what the run reads
    // and keeps from now on is that of the file that is there now, or of a new one.
    Log::Error("The database {} was removed or replaced while the game ran: it is opened again, and what the run keeps "
               "from now on goes to the file now at its name",
               path.string());
    database.reset();
    Open();
    for (const Table& table : tables)
        Create(table);
}

template <class Work>
auto SqlConnection::Mending(Work work)
{
    OpenAgainWhenMoved(false);
    try {
        return Waiting(work);
    } catch (const SQLite::Exception& error) {
        // Moved between the look and the write.
        if (error.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED) {
            OpenAgainWhenMoved(true);
            return Waiting(work);
        }
        const bool cannotOpen = database && CannotOpen(error, *database);
        if (!IsDamage(error) && !cannotOpen)
            throw;
        if (!cannotOpen) {
            SetAside(error.what(), Present());
        } else {
            // A file beside the database may have been put there since it was opened; otherwise a database that exists
            // and cannot be opened would shut the player out on every start.
            database.reset();
            bool isSideFile = false;
            try {
                isSideFile = SetAsideSideFiles(Present());
            } catch (const std::exception& failure) {
                InMemory(failure.what());
                return Waiting(work);
            }
            if (isSideFile)
                Open();
            else
                SetAside(fmt::format("it cannot be opened: {}", error.what()), Present());
        }
    }
    return Waiting(work);
}

template <class Work>
auto SqlConnection::Waiting(Work& work)
{
    struct GetsThrough {
        SqlConnection& connection;
        int exceptions = std::uncaught_exceptions();

        ~GetsThrough()
        {
            if (std::uncaught_exceptions() == exceptions)
                connection.WaitWhenBusy(true);
        }
    } getsThrough{*this};

    try {
        return work();
    } catch (const SQLite::Exception& error) {
        if (IsBusy(error))
            WaitWhenBusy(false);
        throw;
    }
}

void SqlConnection::WaitWhenBusy(bool waits)
{
    if (database && waits != waitsWhenBusy)
        database->setBusyTimeout(waits ? BusyWaitInMilliseconds : 0);
    waitsWhenBusy = waits;
}

void SqlConnection::LeaveWriteAheadLog()
{
    try {
        Mending([&] {
            // The mode is known once the file has been read.
            Run("SELECT count(*) FROM sqlite_master");
            if (Run("PRAGMA journal_mode").front().at("journal_mode") != "wal")
                return;
            Run("PRAGMA journal_mode = DELETE");
            Log::Warning("The database {} kept a write-ahead log, which a save would leave behind: it keeps a rollback "
                         "journal again",
                         path.string());
        });
    } catch (const SQLite::Exception&) {
        // A busy, locked or read-only file fails the statements that follow as well, and is reported there.
    }
}

void SqlConnection::SetAside(const std::string& damage, const std::set<std::string>& present)
{
    database.reset();
    std::filesystem::path copy;
    try {
        copy = Files::SetAside(path);
    } catch (const std::exception& error) {
        InMemory(damage + "; " + error.what());
        return;
    }
    // The damaged file's journal or write-ahead log would be played back into the new one, which must then wait.
    for (const SideFile& side : SideFiles) {
        const std::filesystem::path file = path.string() + std::string(side.suffix);
        if (!present.contains(file.filename().string()))
            continue;
        try {
            Files::SetAside(file);
        } catch (const std::exception& error) {
            InMemory(fmt::format("{}; it is kept as {}, but its {} stays: {}", damage, copy.filename().string(),
                                 side.name, error.what()));
            return;
        }
    }

    Log::Error("The database {} is damaged ({}): it is kept as {}, and a new one is started", path.string(), damage,
               copy.filename().string());
    Open();
    for (const Table& table : tables)
        Create(table);
}

bool SqlConnection::HasTable(const Table& table)
{
    return Mending([&] {
        Check(table);
        return Opened().tableExists(table.name.c_str());
    });
}

void SqlConnection::CreateTable(const Table& table)
{
    Mending([&] {
        Check(table);
        Create(table);
    });
    Remember(table);
}

void SqlConnection::Check(const Table& table)
{
    if (checked.contains(table.name))
        return;

    // Tables, views and indexes share one set of names, which SQLite compares without regard to case.
    const std::vector<Json> standing =
        Run("SELECT type, tbl_name, sql FROM sqlite_master WHERE type <> 'trigger' AND name = ? COLLATE NOCASE",
            std::vector<Json>(1, table.name));
    if (!standing.empty()) {
        const std::string type = standing.front().at("type");
        const Json& sql = standing.front().at("sql");
        const bool isVirtual = sql.is_string() && sql.get<std::string>().starts_with("CREATE VIRTUAL TABLE");
        std::vector<Json> found;
        std::vector<std::string> differences;
        if (type == "table" && !isVirtual) {
            found = Run(fmt::format("PRAGMA table_xinfo(\"{}\")", table.name));
            differences = Differences(table, found);
            std::ranges::move(Rules(table), std::back_inserter(differences));
        } else {
            differences.push_back(type == "index" ? fmt::format("it is an index of the table {}",
                                                                standing.front().at("tbl_name").get<std::string>())
                                                  : fmt::format("it is a {}", isVirtual ? "virtual table" : type));
            // The columns of a view or a virtual table are known only when it can be read.
            try {
                if (type != "index")
                    found = Run(fmt::format("PRAGMA table_xinfo(\"{}\")", table.name));
            } catch (const SQLite::Exception& error) {
                if ((error.getErrorCode() & 0xff) != SQLITE_ERROR)
                    throw;
            }
        }
        if (!differences.empty()) {
            const std::string difference = fmt::format("{}", fmt::join(differences, "; "));
            try {
                Rebuild(table, difference, type, isVirtual,
                        [&](const std::string& column) { return Holds(found, column); });
            } catch (const SQLite::Exception& error) {
                if (IsDamage(error))
                    throw;
                // In a file that cannot be written now, the table serves as it is for this run.
                Log::Error("The table {} of the database {} has another shape ({}) and cannot be made anew: {}",
                           table.name, path.string(), difference, error.what());
            }
        }
    }
    checked.insert(table.name);
}

std::vector<std::string> SqlConnection::Rules(const Table& table)
{
    // The game makes no rule of its own on a table but its key: another would fail or drop the rows that it writes,
    // and an index of another build may name a function or a collation that this one lacks, failing every write.
    std::vector<std::string> rules;
    const std::vector<Json> declared =
        Run("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
            std::vector<Json>(1, table.name));
    if (!declared.empty() && declared.front().at("sql").is_string()) {
        const std::set<std::string> keywords = Keywords(declared.front().at("sql").get<std::string>());
        for (const char* keyword : {"CHECK", "COLLATE"}) {
            if (keywords.contains(keyword))
                rules.push_back(fmt::format("it is declared with {}", keyword));
        }
    }
    for (const Json& index : Run(fmt::format("PRAGMA index_list(\"{}\")", table.name))) {
        if (index.at("origin") != "pk") {
            rules.push_back(fmt::format("it has the {}index {}", index.at("unique") != 0 ? "unique " : "",
                                        index.at("name").get<std::string>()));
        }
    }
    for (const Json& trigger :
         Run("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE",
             std::vector<Json>(1, table.name)))
        rules.push_back(fmt::format("it has the trigger {}", trigger.at("name").get<std::string>()));
    return rules;
}

void SqlConnection::Rebuild(const Table& table, const std::string& difference, const std::string& type, bool isVirtual,
                            const std::function<bool(const std::string&)>& has)
{
    const auto isTaken = [&](const std::string& name) {
        return !Run("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", std::vector<Json>(1, name)).empty();
    };
    std::string aside = table.name + ".damaged";
    for (int number = 2; isTaken(aside); ++number)
        aside = fmt::format("{}.damaged-{}", table.name, number);

    SQLite::Transaction transaction(Opened());
    // The rows are copied aside rather than the table renamed: a rename has SQLite compile every view, trigger and
    // index of the file anew, and one that names what is not there would keep the table from ever being made anew.
    std::optional<std::string> unread;
    if (type == "index") {
        unread = "it holds no rows";
    } else {
        // Where not all of its columns can be read, those of the game's may be.
        std::vector<std::string> ours;
        for (const auto& [name, sample] : table.columns.items()) {
            if (has(name))
                ours.push_back(fmt::format("\"{}\"", name));
        }
        std::vector<std::string> attempts(1, "*");
        if (!ours.empty())
            attempts.push_back(fmt::format("{}", fmt::join(ours, ", ")));
        for (const std::string& columns : attempts) {
            try {
                const std::string copy =
                    fmt::format("CREATE TABLE \"{}\" AS SELECT {} FROM \"{}\"", aside, columns, table.name);
                Run(HasRowIds(Opened(), table.name) ? copy + " ORDER BY rowid" : copy);
                unread.reset();
                break;
            } catch (const SQLite::Exception& error) {
                if ((error.getErrorCode() & 0xff) != SQLITE_ERROR)
                    throw;
                if (!unread)
                    unread = fmt::format("its rows cannot be read: {}", error.what());
            }
        }
    }
    Drop(table, type, isVirtual);
    Create(table);
    // Without its key no row can be told apart; a column that the table lacks takes the default of its rows.
    if (!unread && has(table.primaryKey)) {
        std::vector<std::string> columns;
        std::vector<std::string> values;
        std::vector<Json> defaults;
        for (const auto& [name, sample] : table.columns.items()) {
            columns.push_back(fmt::format("\"{}\"", name));
            values.push_back(has(name) ? columns.back() : "?");
            if (!has(name))
                defaults.push_back(sample);
        }
        // Where a key is there more than once, the row written last wins.
        Run(fmt::format(
                "INSERT OR REPLACE INTO \"{}\" ({}) SELECT {} FROM \"{}\" WHERE \"{}\" IS NOT NULL ORDER BY rowid",
                table.name, fmt::join(columns, ", "), fmt::join(values, ", "), aside, table.primaryKey),
            defaults);
    }
    transaction.commit();

    if (unread) {
        Log::Error("The table {} of the database {} has another shape ({}): {}, and a new one takes its place",
                   table.name, path.string(), difference, *unread);
        return;
    }
    const Json kept = Run(fmt::format("SELECT count(*) AS kept FROM \"{}\"", table.name)).front().at("kept");
    Log::Error("The table {} of the database {} has another shape ({}): it is kept as {}, and a new one holds what "
               "could be read of it ({} rows)",
               table.name, path.string(), difference, aside, kept.get<std::int64_t>());
}

void SqlConnection::Drop(const Table& table, const std::string& type, bool isVirtual)
{
    try {
        Run(fmt::format("DROP {} \"{}\"", type == "view" ? "VIEW" : type == "index" ? "INDEX" : "TABLE", table.name));
    } catch (const SQLite::Exception& error) {
        if ((error.getErrorCode() & 0xff) != SQLITE_ERROR || !isVirtual)
            throw;
        // A virtual table whose module this build lacks cannot be dropped. It keeps its rows in tables of its own, so
        // its line in the schema is all of it that stands in the way.
        Run("PRAGMA writable_schema = ON");
        Run("DELETE FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
            std::vector<Json>(1, table.name));
        Run("PRAGMA writable_schema = RESET");
    }
}

void SqlConnection::Remember(const Table& table)
{
    if (std::ranges::find(tables, table.name, &Table::name) == tables.end())
        tables.push_back(table);
}

void SqlConnection::Create(const Table& table)
{
    std::vector<std::string> columns;
    for (const auto& [name, sample] : table.columns.items()) {
        const auto rule = name == table.primaryKey ? " primary key not null" : "";
        columns.push_back(fmt::format("\"{}\" {}{}", name, ColumnType(sample), rule));
    }
    Run(fmt::format("CREATE TABLE IF NOT EXISTS \"{}\" ({})", table.name, fmt::join(columns, ", ")));
}

void SqlConnection::Insert(const Table& table, const std::vector<Json>& rows)
{
    Mending([&] {
        Check(table);
        SQLite::Transaction transaction(Opened());
        for (const Json& row : rows) {
            std::vector<std::string> columns;
            for (const auto& [name, value] : row.items())
                columns.push_back(name);
            Run(fmt::format("INSERT OR REPLACE INTO \"{}\" (\"{}\") VALUES ({})", table.name,
                            fmt::join(columns, "\", \""), fmt::join(std::vector(row.size(), '?'), ", ")),
                std::vector<Json>(row.begin(), row.end()));
        }
        transaction.commit();
    });
}

bool SqlConnection::Delete(const Table& table, const Json& key)
{
    return Mending([&] {
        Check(table);
        SQLite::Statement statement(Opened(),
                                    fmt::format("DELETE FROM \"{}\" WHERE \"{}\" = ?", table.name, table.primaryKey));
        Bind(statement, 1, key);
        return statement.exec() > 0;
    });
}

void SqlConnection::Clear(const Table& table)
{
    Remember(table);
    // The transaction lives inside the work, so that it ends on the file that it began on before that file is set
    // aside.
    Mending([&] {
        Check(table);
        SQLite::Transaction transaction(Opened());
        Create(table);
        Run(fmt::format("DELETE FROM \"{}\"", table.name));
        transaction.commit();
    });
}

std::vector<Json> SqlConnection::SelectAll(const Table& table)
{
    return Select(table, fmt::format("SELECT * FROM \"{}\"", table.name));
}

std::vector<Json> SqlConnection::SelectWhere(const Table& table, const std::string& column, const Json& value)
{
    if (!table.columns.contains(column))
        throw std::runtime_error("no such column: " + column);
    return Select(table, fmt::format("SELECT * FROM \"{}\" WHERE \"{}\" = ?", table.name, column),
                  std::vector(1, value));
}

std::vector<Json> SqlConnection::Select(const Table& table, const std::string& sql, const std::vector<Json>& arguments)
{
    return Mending([&] {
        Check(table);
        return Run(sql, arguments);
    });
}

std::vector<Json> SqlConnection::Query(const std::string& sql, const std::vector<Json>& arguments)
{
    return Mending([&] { return Run(sql, arguments); });
}

SqlConnection::FailureReport SqlConnection::Report(const std::exception& error, bool writes)
{
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    const int code = failure ? failure->getErrorCode() & 0xff : SQLITE_OK;
    if (!IsLasting(code))
        return {};
    if (!reportedCauses.insert(code).second)
        return {.isError = false};
    return {.consequence = fmt::format("; {} until this ends, and later failures of this kind in this run are logged "
                                       "as warnings",
                                       writes ? "the player's progress is not kept"
                                              : "nothing is read from the database nor the player's progress kept")};
}

bool SqlConnection::IsNewlyUnreadable(const Table& table, const Json& key)
{
    // A key is any cell that SQLite hands back: a text's own bytes tell it apart, whatever they are, from a number.
    return reportedRows.insert(table.name + (key.is_string() ? "/'" + key.get<std::string>() : "/" + key.dump()))
        .second;
}

std::string SqlConnection::Unreadable(const std::string& database, const Table& table, const Json& key,
                                      const std::exception& error)
{
    return fmt::format("The row {} of the table {} in the database {} cannot be read and is passed over: {}",
                       KeyText(key), table.name, database, error.what());
}

std::vector<Json> SqlConnection::Run(const std::string& sql, const std::vector<Json>& arguments)
{
    SQLite::Statement statement(Opened(), sql);
    for (int index = 0; const Json& argument : arguments)
        Bind(statement, ++index, argument);

    std::vector<Json> rows;
    while (statement.executeStep()) {
        Json& row = rows.emplace_back(Json::object());
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row[statement.getColumnName(column)] = ValueOf(statement.getColumn(column));
    }
    return rows;
}

} // namespace VNCore
