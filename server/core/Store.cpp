/*
 * Keeps JSON documents as text in one SQLite table, keyed by collection and key. Each method
 * prepares its own statement on the shared connection, so calls made inside Transact belong to its
 * transaction, while a change made outside one is committed by itself.
 */
#include "server/core/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace Server {
namespace {

std::string DatabasePath(const std::filesystem::path& folder)
{
    if (folder.empty())
        return ":memory:";
    std::filesystem::create_directories(folder);
    return folder / "server.db";
}

} // namespace

Store::Store(const std::filesystem::path& folder)
    : database(std::make_unique<SQLite::Database>(DatabasePath(folder), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE))
{
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                   "CREATE TABLE IF NOT EXISTS documents (collection TEXT, key TEXT, body TEXT NOT NULL,"
                   "                                      PRIMARY KEY (collection, key))");
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the full
// type to delete it.
Store::~Store() = default;

std::optional<Json> Store::Find(const std::string& collection, const std::string& key) const
{
    SQLite::Statement query(*database, "SELECT body FROM documents WHERE collection = ? AND key = ?");
    SQLite::bind(query, collection, key);
    if (!query.executeStep())
        return std::nullopt;
    return Json::parse(query.getColumn(0).getString());
}

void Store::Put(const std::string& collection, const std::string& key, const Json& document)
{
    // Updating in place keeps the row's rowid, and with it the key's position in Keys. Replacing
    // the whole row would move an edited player to the end.
    SQLite::Statement query(*database,
                            "INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body");
    SQLite::bind(query, collection, key, Wire::WriteJson(document));
    query.exec();
}

bool Store::Remove(const std::string& collection, const std::string& key)
{
    SQLite::Statement query(*database, "DELETE FROM documents WHERE collection = ? AND key = ?");
    SQLite::bind(query, collection, key);
    return query.exec() > 0;
}

std::vector<std::string> Store::Keys(const std::string& collection) const
{
    SQLite::Statement query(*database, "SELECT key FROM documents WHERE collection = ? ORDER BY rowid");
    SQLite::bind(query, collection);
    std::vector<std::string> keys;
    while (query.executeStep())
        keys.push_back(query.getColumn(0).getString());
    return keys;
}

void Store::Transact(const std::function<void()>& work)
{
    // If the work throws, the commit is skipped and the destructor rolls back. SQLite does not
    // nest BEGIN, so the work must not call Transact itself.
    SQLite::Transaction transaction(*database);
    work();
    transaction.commit();
}

} // namespace Server
