#pragma once

#include "framework/storage/SqlConnection.h"

#include <optional>

namespace VNCore {

/// Tables of typed rows (see Table). A failure is logged and answered with false or no rows.
class IDatabase {
public:
    virtual ~IDatabase() = default;

    /// Replaces a row with the same key.
    template <class Row>
    bool InsertData(const Row& row)
    {
        return Insert(Table::Of<Row>(), ToJson(row));
    }

    /// Succeeds also when no row has that key.
    template <class Row>
    bool DeleteData(const Row& row)
    {
        return Delete(Table::Of<Row>(), ToJson(row));
    }

    template <class Row>
    std::vector<Row> GetTable()
    {
        return Read<Row>("Failed to read table " + std::string(Row::TableName) + " with error {0}",
                         [this] { return SelectAll(Table::Of<Row>()); });
    }

    virtual void Dispose() = 0;

protected:
    virtual bool Insert(const Table& table, const Json& row) = 0;
    virtual bool Delete(const Table& table, const Json& row) = 0;
    /// Throws when it fails.
    virtual std::vector<Json> SelectAll(const Table& table) = 0;

    /// Logs a failure after its message.
    virtual void LogFailure(const std::string& message, const std::exception& error, bool writes) = 0;
    /// Logs a row that cannot be read, once in a run.
    virtual void LogUnreadable(const Table& table, const Json& key, const FormatException& error) = 0;

    template <class Row, class Query>
    std::vector<Row> Read(std::string_view errorTemplate, Query query)
    {
        try {
            return Table::Read<Row>(query(), [this](const Table& table, const Json& key, const FormatException& error) {
                LogUnreadable(table, key, error);
            });
        } catch (const std::exception& error) {
            LogFailure(FormatInvariant(errorTemplate, error), error, false);
            return {};
        }
    }
};

/// An SQLite file for a caller's own row types: `SQLDatabase("Scores", {Table::Of<Score>()})`.
class SQLDatabase : public IDatabase {
public:
    SQLDatabase(std::string name, std::filesystem::path path, const std::vector<Table>& tableTypes);
    /// Keeps the file "<name>.db" in the data folder.
    SQLDatabase(const std::string& name, const std::vector<Table>& tableTypes);

    const std::string& DatabaseName() const { return databaseName; }
    const std::filesystem::path& DBPath() const { return connection.Path(); }
    /// False when the file could not be opened, and after Dispose.
    bool IsOpen() const { return connection.IsOpen(); }

    /// Binds the arguments to the query's "?" parameters. A failure fills "{0}" of the error text.
    template <class Row>
    std::vector<Row> ReadQuery(const std::string& query, std::string_view error, const std::vector<Json>& args = {})
    {
        return Read<Row>(error, [&] { return connection.Query(query, args); });
    }

    /// The first row that has this value in the column `key`.
    template <class Row>
    std::optional<Row> GetObjectOrDefault(const std::string& key, const Json& value)
    {
        const auto rows = Read<Row>("{0}", [&] { return connection.SelectWhere(Table::Of<Row>(), key, value); });
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }

    void Dispose() override;

private:
    bool Insert(const Table& table, const Json& row) override;
    bool Delete(const Table& table, const Json& row) override;
    std::vector<Json> SelectAll(const Table& table) override { return connection.SelectAll(table); }
    void LogFailure(const std::string& message, const std::exception& error, bool writes) override;
    void LogUnreadable(const Table& table, const Json& key, const FormatException& error) override;

    std::string databaseName;
    SqlConnection connection;
};

} // namespace VNCore
