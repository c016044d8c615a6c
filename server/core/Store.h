#pragma once

#include "server/core/Refusal.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace Server {

/// Everything that outlives the server: JSON documents by collection and key, in SQLite.
class Store {
public:
    /// An empty folder keeps the documents in memory.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    std::optional<Json> Find(const std::string& collection, const std::string& key) const;
    void Put(const std::string& collection, const std::string& key, const Json& document);
    bool Remove(const std::string& collection, const std::string& key);
    /// Oldest first.
    std::vector<std::string> Keys(const std::string& collection) const;

    /// Keeps all that the work changes, or none of it if it throws.
    void Transact(const std::function<void()>& work);

private:
    std::unique_ptr<SQLite::Database> database;
};

} // namespace Server
