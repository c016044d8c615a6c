#pragma once

#include "framework/storage/Table.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace SQLite {
class Database;
}

namespace VNCore {

/// An SQLite file whose rows are JSON objects. Every failure is thrown, for the stores above it to report.
/// Save archives copy the file alone, so it keeps SQLite's rollback journal and never a write-ahead log.
///
/// A file that SQLite finds not to be a database, or corrupt, is kept beside it under a new name and replaced by an
/// empty one with the tables created so far, and the work is done there: otherwise every later start would fail on it
/// too, and so is one that exists and cannot be opened. So is a folder, a link or anything else but a file that can be
/// read, in the place of the file; in the place of its journal, write-ahead log or shared memory, only that is kept
/// aside. Where a name cannot be freed, the run keeps its data in memory. A busy, locked or read-only file is no such
/// file and stays as it is. A file found with a write-ahead log is given a rollback journal again.
///
/// A table is checked when it is first used: one that lacks a column, gives one another type, holds a rule of its own
/// (a check, a collation, an index, a trigger, a computed column) or whose key is another, or a view, an index or a
/// virtual table in its place, has the rows that can be read copied to a table under a new name, and is made anew with
/// them, since it would otherwise take no row, pile them up, or change or drop what is written.
///
/// A statement waits a while for a file that another connection holds. Once a wait has run out, the next statements
/// give up at once until one gets through: a start makes dozens, and would otherwise wait for each.
class SqlConnection {
public:
    explicit SqlConnection(std::filesystem::path file);
    ~SqlConnection();

    const std::filesystem::path& Path() const { return path; }
    bool IsOpen() const { return database != nullptr; }
    /// Creates the file when it is missing, and tells whether it did.
    bool Open();
    void Close();

    bool HasTable(const Table& table);
    void CreateTable(const Table& table);
    /// Inserts or replaces all the rows, or none.
    void Insert(const Table& table, const std::vector<Json>& rows);
    /// Tells whether there was such a row.
    bool Delete(const Table& table, const Json& key);
    /// Creates the table when it is missing and empties it, in one transaction.
    void Clear(const Table& table);

    std::vector<Json> SelectAll(const Table& table);
    /// Only a column of the table is accepted.
    std::vector<Json> SelectWhere(const Table& table, const std::string& column, const Json& value);
    /// Binds the arguments to the "?" parameters in order.
    std::vector<Json> Query(const std::string& sql, const std::vector<Json>& arguments = {});

    /// How a failure of this connection is to be logged. A cause that lasts, such as a read-only, locked, full or
    /// unreachable file, fails every statement until it ends, and a start makes dozens: its first failure is an error
    /// that says what it costs, and the rest are warnings.
    struct FailureReport {
        bool isError = true;
        /// To follow the failure's own words.
        std::string consequence;
    };
    FailureReport Report(const std::exception& error, bool writes);
    /// Whether a row that cannot be read has not been reported yet in this run. A table is read again and again, and
    /// the row stays until its key is written again.
    bool IsNewlyUnreadable(const Table& table, const Json& key);
    /// The words that report such a row.
    static std::string Unreadable(const std::string& database, const Table& table, const Json& key,
                                  const std::exception& error);

private:
    SQLite::Database& Opened();
    template <class Work>
    auto Mending(Work work);
    template <class Work>
    auto Waiting(Work& work);
    void WaitWhenBusy(bool waits);
    /// Opens the file at the name again when the one open was removed or replaced since, or is known to have been.
    void OpenAgainWhenMoved(bool hasMoved);
    /// Keeps the file aside with the side files among the names present beside it, and starts a new one.
    void SetAside(const std::string& damage, const std::set<std::string>& present);
    /// The names in the file's folder, reached through the walk of the data folder. Throws when it cannot be listed.
    std::set<std::string> Present();
    /// Keeps aside what lies in the place of a journal, write-ahead log or shared memory and cannot be used; tells
    /// whether there was any. Throws when a name cannot be freed.
    bool SetAsideSideFiles(const std::set<std::string>& present);
    /// Save archives copy the file alone, and would leave the log's last transactions behind.
    void LeaveWriteAheadLog();
    /// Logs why the file cannot be used and opens an empty database in memory in its place.
    bool InMemory(const std::string& reason);
    void Remember(const Table& table);
    void Use(std::unique_ptr<SQLite::Database> connected);
    void Check(const Table& table);
    /// The rules that a table of the file holds beyond its columns' types and its key.
    std::vector<std::string> Rules(const Table& table);
    /// Copies the rows that can be read of what stands at the table's name, of the given type in sqlite_master, to a
    /// table beside it, and makes the table anew with them.
    void Rebuild(const Table& table, const std::string& difference, const std::string& type, bool isVirtual,
                 const std::function<bool(const std::string&)>& has);
    void Drop(const Table& table, const std::string& type, bool isVirtual);
    void Create(const Table& table);
    std::vector<Json> Select(const Table& table, const std::string& sql, const std::vector<Json>& arguments = {});
    std::vector<Json> Run(const std::string& sql, const std::vector<Json>& arguments = {});

    std::filesystem::path path;
    std::unique_ptr<SQLite::Database> database;
    bool waitsWhenBusy = true;
    /// Made again in a file that replaces a damaged one.
    std::vector<Table> tables;
    /// The tables whose shape this connection has checked.
    std::set<std::string> checked;
    /// The lasting causes of failure that have been reported as errors, by SQLite's primary result code.
    std::set<int> reportedCauses;
    /// The rows reported as unreadable, as "<table>/<key>".
    std::set<std::string> reportedRows;
};

} // namespace VNCore
