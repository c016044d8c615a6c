#include "framework/storage/LibraryDatabase.h"

#include "engine/core/RunState.h"

namespace Kestrel {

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

void LibraryDatabase::Delete(const Table& table, const std::string& id)
{
    Try(fmt::format("DB {} can't delete: {} with error: ", DatabaseName(), id), [&] {
        if (!connection.HasTable(table))
            VNDebug::LogWarning("There is no such table to delete the element id: " + id);
        else if (!connection.Delete(table, id))
            VNDebug::LogWarning("There is no such element in the table to be deleted");
    });
}

} // namespace Kestrel
