/*
 * Runs database work through one guard, Try, which opens the file when it is closed, logs what the
 * work throws and answers with a bool. Reads, writes and table creation differ in the words that
 * start their log line and in whether they count as writes. Readers of rows also get a callback
 * that logs a damaged row once, so that the rest of the rows still come through.
 */
#include "framework/storage/VNDatabase.h"

#include "engine/device/Device.h"
#include "framework/app/BuildConfig.h"
#include "framework/utilities/Utils.h"

namespace VNCore {

// Members are initialised in the order of their declaration, so connection reads name before
// databaseName takes it. Swapping the two declarations would build the path from a moved-from
// string.
VNDatabase::VNDatabase(std::string name, const std::filesystem::path& path)
    : connection(path.empty() ? Device::DataFolder() / (name + ".db") : path), databaseName(std::move(name))
{
}

void VNDatabase::Dispose()
{
    if (!connection.IsOpen())
        VNDebug::LogWarning("Cant close a null connection with: " + DBPath().string());
    connection.Close();
}

bool VNDatabase::Try(const std::string& failure, const std::function<void()>& work, bool writes)
{
    try {
        if (!connection.IsOpen()) {
            Utils::CreateFolderStructure(DBPath().parent_path());
            // Runs inside the guard: if Open or CreateDB throws, the work is skipped and the
            // caller gets false.
            if (connection.Open())
                CreateDB();
        }
        work();
        return true;
    } catch (const std::exception& error) {
        if (const auto report = connection.Report(error, writes); report.isError)
            VNDebug::LogError(failure + error.what() + report.consequence);
        else
            VNDebug::LogWarning(failure + error.what());
        return false;
    }
}

bool VNDatabase::TryRead(const std::function<void()>& work)
{
    return Try(fmt::format("DB {} can't read with error: ", databaseName), work);
}

Table::Unreadable VNDatabase::Unreadable()
{
    // The callback holds this, so it must not outlive the database.
    return [this](const Table& table, const Json& key, const FormatException& error) {
        if (connection.IsNewlyUnreadable(table, key))
            VNDebug::LogError(SqlConnection::Unreadable(databaseName, table, key, error));
    };
}

void VNDatabase::CreateTable(const Table& table)
{
    Try(
        fmt::format("DB {} can't create: {} with error: ", databaseName, table.name),
        [&] { connection.CreateTable(table); }, true);
}

bool VNDatabase::Insert(const Table& table, const std::vector<Json>& rows)
{
    // Rows may hold tokens, so the log names only their table.
    return Try(
        fmt::format("DB {} can't save: {} with error: ", databaseName, table.name),
        [&] {
            connection.CreateTable(table);
            connection.Insert(table, rows);
        },
        true);
}

bool VNDatabase::Clear(const Table& table)
{
    return Try(fmt::format("can't clear DB {}, with error: ", databaseName), [&] { connection.Clear(table); }, true);
}

std::filesystem::path VNFile::GetPersistentFilePath(const std::string& fileName)
{
    const std::filesystem::path folder = Device::DataFolder() / BuildConfig::Get().StoreString();
    Utils::CreateFolderStructure(folder);
    return folder / fileName;
}

} // namespace VNCore
