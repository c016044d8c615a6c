#pragma once

#include "framework/storage/ObjectJson.h"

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

    /// Builds rows from a query's results.
    template <class Row>
    static std::vector<Row> Read(std::vector<Json> results)
    {
        const Table table = Of<Row>();
        std::vector<Row> rows;
        for (Json& result : results) {
            table.RestoreFlags(result);
            rows.push_back(FromJson<Row>(result));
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
