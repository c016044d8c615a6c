#pragma once

#include "framework/logging/VNDebug.h"
#include "framework/storage/SqlConnection.h"

#include <functional>

namespace VNCore {

/// A database of the library, which opens its file on first use and creates a table with its first row. SQLite writes
/// the file in place, behind its rollback journal. The connection (SqlConnection.h) meets damaged ground: a file that
/// is damaged, is no database or cannot be opened, or a folder, pipe or link in its place, is set aside as
/// "<file>.damaged" and a new one is started with the tables created so far; such a thing in the place of its journal,
/// write-ahead log or shared memory is set aside alone; where a name cannot be freed, the run keeps the data in memory.
/// A table of another shape is rebuilt with the rows that can be read, and a busy file is waited for up to 2 s.
/// Whatever still fails is logged here and answered with false or no rows, a lasting cause as an error once in a run
/// and then as warnings. A row that does not fit its row type is passed over and logged once in a run by its table and
/// key; a stored text that cannot be read is left in its row for the stores above to report once by its key
/// (VNPlayerPrefs.h, VNObjectSerializer.h).
class VNDatabase {
public:
    /// Without a path, the file is "<name>.db" in the data folder.
    explicit VNDatabase(std::string name, const std::filesystem::path& path = {});
    virtual ~VNDatabase() = default;

    const std::string& DatabaseName() const { return databaseName; }
    const std::filesystem::path& DBPath() const { return connection.Path(); }
    /// Closes the file until its next use.
    virtual void Dispose();

    template <class Row>
    bool HasTable()
    {
        bool exists = false;
        TryRead([&] { exists = connection.HasTable(Table::Of<Row>()); });
        return exists;
    }

    template <class Row>
    void CreateTable()
    {
        CreateTable(Table::Of<Row>());
    }

    /// Replaces a row with the same key.
    template <class Row>
    bool InsertData(const Row& row)
    {
        return Insert(Table::Of<Row>(), std::vector(1, ToJson(row)));
    }

    /// All the rows, or none.
    template <class Row>
    bool InsertData(const std::vector<Row>& rows)
    {
        return Insert(Table::Of<Row>(), ToJson(rows).template get<std::vector<Json>>());
    }

    template <class Row>
    bool ClearTable()
    {
        return Clear(Table::Of<Row>());
    }

    template <class Row>
    std::vector<Row> GetTable()
    {
        return Select<Row>([this](const Table& table) { return connection.SelectAll(table); });
    }

protected:
    /// Fills a file that has just been created.
    virtual void CreateDB() {}

    /// Opens the file and runs the work; a failure is logged after the given words.
    bool Try(const std::string& failure, const std::function<void()>& work, bool writes = false);
    bool TryRead(const std::function<void()>& work);

    /// No rows when the table is missing.
    template <class Row, class Query>
    std::vector<Row> Select(Query query)
    {
        std::vector<Row> rows;
        TryRead([&] {
            if (const Table table = Table::Of<Row>(); connection.HasTable(table))
                rows = Table::Read<Row>(query(table), Unreadable());
        });
        return rows;
    }

    /// Logs a row that cannot be read, once in a run.
    Table::Unreadable Unreadable();

    SqlConnection connection;

private:
    void CreateTable(const Table& table);
    bool Insert(const Table& table, const std::vector<Json>& rows);
    bool Clear(const Table& table);

    std::string databaseName;
};

/// A database whose owner names it and writes its queries.
class ObjectVNDatabase : public VNDatabase {
public:
    using VNDatabase::VNDatabase;

    template <class Row>
    std::vector<Row> ReadQuery(const std::string& query)
    {
        std::vector<Row> rows;
        Try("", [&] { rows = Table::Read<Row>(connection.Query(query), Unreadable()); });
        return rows;
    }
};

namespace VNFile {

/// A file in the data folder's sub-folder for this build's store, which is created when missing.
std::filesystem::path GetPersistentFilePath(const std::string& fileName);

} // namespace VNFile
} // namespace VNCore
