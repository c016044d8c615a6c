/*
 * Keeps typed tables in one SQLite file and turns the connection's exceptions into log lines and
 * plain answers. The constructor opens the file before it makes the tables, and later calls share
 * that connection until Dispose closes it.
 */
#include "framework/storage/SQLDatabase.h"

#include "engine/device/Device.h"

namespace VNCore {

SQLDatabase::SQLDatabase(std::string name, std::filesystem::path path, const std::vector<Table>& tableTypes)
    : databaseName(std::move(name)), connection(std::move(path))
{
    // A failed open does not leave the constructor as an exception: the object stays closed, and
    // later reads and writes are logged as failures and give no rows or false.
    try {
        connection.Open();
    } catch (const std::exception& error) {
        LogFailure(fmt::format("Failed to open DB {} with error {}", databaseName, error.what()), error, false);
        return;
    }

    for (const Table& table : tableTypes) {
        // Caught table by table, so that one failure does not keep the rest from being made.
        try {
            connection.CreateTable(table);
        } catch (const std::exception& error) {
            LogFailure(
                fmt::format("Failed to create table {} in DB {} with error {}", table.name, databaseName, error.what()),
                error, true);
        }
    }
}

SQLDatabase::SQLDatabase(const std::string& name, const std::vector<Table>& tableTypes)
    : SQLDatabase(name, Device::DataFolder() / (name + ".db"), tableTypes)
{
}

void SQLDatabase::Dispose()
{
    if (!connection.IsOpen())
        Log::Warning("Cant close a null connection with: {}", DBPath().string());
    connection.Close();
}

bool SQLDatabase::Insert(const Table& table, const Json& row)
{
    try {
        connection.Insert(table, std::vector(1, row));
        return true;
    } catch (const std::exception& error) {
        LogFailure(fmt::format("Failed to save {} in DB {} with error {}", table.name, databaseName, error.what()),
                   error, true);
        return false;
    }
}

bool SQLDatabase::Delete(const Table& table, const Json& row)
{
    try {
        // Only the row's key counts. A row without it makes at() throw, which is logged and
        // answered with false.
        connection.Delete(table, row.at(table.primaryKey));
        return true;
    } catch (const std::exception& error) {
        LogFailure(fmt::format("Failed to delete {} from DB {} with error {}", table.name, databaseName, error.what()),
                   error, true);
        return false;
    }
}

void SQLDatabase::LogFailure(const std::string& message, const std::exception& error, bool writes)
{
    // The connection remembers lasting causes: on a full disk the first failure is logged with its
    // consequence, and its repeats come out as warnings.
    if (const auto report = connection.Report(error, writes); report.isError)
        Log::Error("{}{}", message, report.consequence);
    else
        Log::Warning("{}", message);
}

void SQLDatabase::LogUnreadable(const Table& table, const Json& key, const FormatException& error)
{
    if (connection.IsNewlyUnreadable(table, key))
        Log::Error("{}", SqlConnection::Unreadable(databaseName, table, key, error));
}

} // namespace VNCore
