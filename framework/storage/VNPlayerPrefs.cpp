/*
 * Backs the typed preferences with rows of the library's database, and lets the free functions
 * reach them through a store object. Each call of Instance makes a new object, which has no
 * fields: the rows and the record of reported damage live in LibraryDatabase.
 */
#include "framework/storage/VNPlayerPrefs.h"

namespace VNCore {
namespace {

class VNDBPlayerPrefs final : public IPlayerPrefs {
    static LibraryDatabase& Database() { return LibraryDatabase::Instance(); }

    void DeleteValue(const std::string& id) override { Database().DeleteValue<VNUserPrefs>(id); }
    std::vector<VNUserPrefs> GetAllUserPrefs() override { return Database().GetTable<VNUserPrefs>(); }
    void Store(const VNUserPrefs& row) override
    {
        // When the write fails the old row stays, and what was reported about it must stay as
        // well.
        if (Database().InsertData(row))
            IsReadable(row);
    }
    std::optional<VNUserPrefs> Load(const std::string& id) override { return Database().LoadById<VNUserPrefs>(id); }

    bool IsNewlyUnreadable(const VNUserPrefs& row) override
    {
        // The text counts beside the id, so another damaged text under the same id is reported
        // anew.
        return Database().IsNewlyUnreadable<VNUserPrefs>(row.id, row.data);
    }

    void IsReadable(const VNUserPrefs& row) override { Database().ForgetUnreadable<VNUserPrefs>(row.id, row.data); }
};

} // namespace

void IPlayerPrefs::LogUnreadable(const VNUserPrefs& row, const std::type_info& type, const FormatException& error)
{
    // The value itself may be private, so only its key and types are named.
    VNDebug::LogError(
        FormatInvariant("The preference {0}, stored as {1}, cannot be read as {2} and counts as unset: {3}", row.id,
                        row.objectFullNameType, VNUserPrefs::TypeName(type), error));
}

std::shared_ptr<IPlayerPrefs> VNPlayerPrefs::Instance()
{
    return std::make_shared<VNDBPlayerPrefs>();
}

// Looks for the row without reading its value, so a key whose value is unreadable still counts as
// present.
bool VNPlayerPrefs::HasKey(const std::string& id)
{
    return Instance()->HasKey(id);
}

void VNPlayerPrefs::DeleteValue(const std::string& id)
{
    Instance()->DeleteValue(id);
}

std::vector<VNUserPrefs> VNPlayerPrefs::GetAllUserPrefs()
{
    return Instance()->GetAllUserPrefs();
}

} // namespace VNCore
