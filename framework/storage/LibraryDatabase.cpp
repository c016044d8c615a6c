/*
 * Stores preferences and whole objects under text keys, names the type of a preference, and keeps
 * account of rows whose text could not be read. That account is a map from row id to text hash,
 * which mirrors a table of the database. It is filled on first use and dropped in Dispose, so that
 * the next file is asked afresh.
 */
#include "framework/storage/LibraryDatabase.h"

#include "engine/core/RunState.h"

#include <QCryptographicHash>

namespace VNCore {
namespace {

struct BasicType {
    const std::type_info& type;
    std::string_view name;
};

// Two types share "System.DateTime". TypeName tells them apart by type, but GetType takes the
// first entry with the name, so a stored CalendarTime comes back as DateTime: the order of these
// two matters.
constexpr BasicType BasicTypes[]{{typeid(bool), "System.Boolean"},       {typeid(std::int32_t), "System.Int32"},
                                 {typeid(std::int64_t), "System.Int64"}, {typeid(float), "System.Single"},
                                 {typeid(double), "System.Double"},      {typeid(std::string), "System.String"},
                                 {typeid(DateTime), "System.DateTime"},  {typeid(CalendarTime), "System.DateTime"},
                                 {typeid(TimeSpan), "System.TimeSpan"}};

} // namespace

std::string VNUserPrefs::TypeName(const std::type_info& type)
{
    for (const BasicType& basic : BasicTypes) {
        if (basic.type == type)
            return std::string(basic.name);
    }
    return QString::fromStdString(Demangle(type.name())).replace("::", ".").toStdString();
}

const std::type_info* VNUserPrefs::GetType() const
{
    const auto basic = std::ranges::find(BasicTypes, objectFullNameType, &BasicType::name);
    return basic == std::end(BasicTypes) ? nullptr : &basic->type;
}

LibraryDatabase& LibraryDatabase::Instance()
{
    return RunState<LibraryDatabase>();
}

void LibraryDatabase::CreateDB()
{
    CreateTable<VNUserPrefs>();
    CreateTable<VNObjectToDisk>();
    VNDebug::Log("Created LibraryDatabase successfully!");
}

namespace {

std::string HashOf(std::string_view text)
{
    return QCryptographicHash::hash(QByteArrayView(text), QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

bool LibraryDatabase::IsNewlyUnreadable(const std::string& id, std::string_view text)
{
    const VNUnreadableRow row{id, HashOf(text)};
    if (const auto reported = Unreadable().find(id); reported != Unreadable().end() && reported->second == row.textHash)
        return false;
    // The map takes the hash only once the row is stored. After a failed insert the same text
    // counts as new again on the next call.
    if (InsertData(row))
        Unreadable()[id] = row.textHash;
    return true;
}

void LibraryDatabase::ForgetUnreadable(const std::string& id, std::string_view text)
{
    const auto reported = Unreadable().find(id);
    if (reported != Unreadable().end() && reported->second != HashOf(text)) {
        Unreadable().erase(reported);
        Try(
            fmt::format("DB {} can't forget the unreadable row {} with error: ", DatabaseName(), id),
            [&] { connection.Delete(Table::Of<VNUnreadableRow>(), id); }, true);
    }
}

std::map<std::string, std::string>& LibraryDatabase::Unreadable()
{
    // No map means not read yet, an empty one means read without finding rows, so an empty table
    // is not queried on each call.
    if (!unreadable) {
        unreadable.emplace();
        for (const VNUnreadableRow& row : GetTable<VNUnreadableRow>())
            unreadable->emplace(row.id, row.textHash);
    }
    return *unreadable;
}

void LibraryDatabase::Dispose()
{
    // A save that is loaded brings its own file.
    unreadable.reset();
    VNDatabase::Dispose();
}

void LibraryDatabase::Delete(const Table& table, const std::string& id)
{
    Try(
        fmt::format("DB {} can't delete: {} with error: ", DatabaseName(), id),
        [&] {
            // Looked at first because a delete from a missing table is an SQL error, not a count
            // of zero rows.
            if (!connection.HasTable(table))
                VNDebug::LogWarning("There is no such table to delete the element id: " + id);
            else if (!connection.Delete(table, id))
                VNDebug::LogWarning("There is no such element in the table to be deleted");
        },
        true);
}

} // namespace VNCore
