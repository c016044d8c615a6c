#pragma once

#include "framework/storage/ObjectJson.h"

#include <functional>
#include <string>
#include <vector>

namespace VNCore {

/// The SQL table of a row type. A row is a record (see ObjectJson.h) whose members are its columns, with
///
///     static constexpr auto TableName = "Scores";
///     static constexpr auto PrimaryKey = "id";
struct Table {
    template <class Row>
    static Table Of()
    {
        return {Row::TableName, Row::PrimaryKey, ToJson(Row())};
    }

    /// Is told the key of a result that does not fit its row type, and why.
    using Unreadable = std::function<void(const Table& table, const Json& key, const FormatException& error)>;

    /// Builds rows from a query's results. A result that does not fit the row type is passed over and handed on, so
    /// that one damaged row does not hide the others.
    template <class Row>
    static std::vector<Row> Read(std::vector<Json> results, const Unreadable& unreadable)
    {
        const Table table = Of<Row>();
        std::vector<Row> rows;
        for (Json& result : results) {
            table.RestoreFlags(result);
            try {
                rows.push_back(FromJson<Row>(result));
            } catch (const FormatException& error) {
                const auto key = result.find(table.primaryKey);
                unreadable(table, key == result.end() ? Json() : *key, error);
            }
        }
        return rows;
    }

    /// SQLite keeps a flag as a number.
    void RestoreFlags(Json& result) const;

    std::string name;
    std::string primaryKey;
    /// A default row, which gives the columns and their types.
    Json columns;
};

} // namespace VNCore
