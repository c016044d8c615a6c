#pragma once

#include "framework/storage/VNDatabase.h"

#include <map>

namespace VNCore {

/// A whole object as JSON under its key.
struct VNObjectToDisk {
    static constexpr auto TableName = "VNObjectToDisk";
    static constexpr auto PrimaryKey = "id";

    static void Members(auto& self, auto member)
    {
        member("id", self.id);
        member("data", self.data);
    }

    std::string id;
    std::string data;
};

/// A preference: its value as JSON, and the name of the type that it was stored as.
struct VNUserPrefs : VNObjectToDisk {
    static constexpr auto TableName = "VNUserPrefs";

    static void Members(auto& self, auto member)
    {
        VNObjectToDisk::Members(self, member);
        member("objectFullNameType", self.objectFullNameType);
    }

    /// The name under which a type is stored, such as "System.Int32".
    static std::string TypeName(const std::type_info& type);
    /// The value's type; null unless it is one of the basic types.
    const std::type_info* GetType() const;
    std::string ToString() const { return fmt::format("[VNUserPrefs] ({}) {}  = {}", objectFullNameType, id, data); }

    std::string objectFullNameType;
};

/// A stored text that could not be read and has been logged. The text stays in its row for a build that can read it,
/// and is logged again only once it has changed.
struct VNUnreadableRow {
    static constexpr auto TableName = "VNUnreadableRow";
    static constexpr auto PrimaryKey = "id";

    static void Members(auto& self, auto member)
    {
        member("id", self.id);
        member("textHash", self.textHash);
    }

    /// The table's name and the row's id, as "VNUserPrefs/musicToggle".
    std::string id;
    std::string textHash;
};

/// "VNDatabase.db", which holds the preferences and the object store and travels in every save archive.
class LibraryDatabase final : public VNDatabase {
public:
    LibraryDatabase() : VNDatabase("VNDatabase") {}

    static LibraryDatabase& Instance();

    template <class Row>
    bool HasKey(const std::string& id)
    {
        return LoadById<Row>(id).has_value();
    }

    template <class Row>
    std::optional<Row> LoadById(const std::string& id)
    {
        const auto rows = Select<Row>([&](const Table& table) { return connection.SelectWhere(table, "id", id); });
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }

    /// Warns when there is no such row.
    template <class Row>
    void DeleteValue(const std::string& id)
    {
        Delete(Table::Of<Row>(), id);
    }

    /// Tells whether the row's text has not been found unreadable before, and remembers that it now has been.
    template <class Row>
    bool IsNewlyUnreadable(const std::string& id, std::string_view text)
    {
        return IsNewlyUnreadable(Row::TableName + ("/" + id), text);
    }

    /// Forgets that the row was found unreadable, once it has been read or written cleanly with a text other than the
    /// one reported, so that the same damage coming back is reported again. A reader that reads the reported text
    /// and still finds damage in it, as one that skips damaged records does, keeps its report.
    template <class Row>
    void ForgetUnreadable(const std::string& id, std::string_view text)
    {
        ForgetUnreadable(Row::TableName + ("/" + id), text);
    }

    void Dispose() override;

private:
    void CreateDB() override;
    void Delete(const Table& table, const std::string& id);
    bool IsNewlyUnreadable(const std::string& id, std::string_view text);
    void ForgetUnreadable(const std::string& id, std::string_view text);
    std::map<std::string, std::string>& Unreadable();

    /// The ids in VNUnreadableRow and their texts' hashes, read once the file is opened: every clean read asks whether
    /// to forget one.
    std::optional<std::map<std::string, std::string>> unreadable;
};

} // namespace VNCore
