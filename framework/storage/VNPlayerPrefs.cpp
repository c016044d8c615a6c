#include "framework/storage/VNPlayerPrefs.h"

#include <map>
#include <typeindex>

namespace Kestrel {
namespace {

class VNDBPlayerPrefs final : public IPlayerPrefs {
    static LibraryDatabase& Database() { return LibraryDatabase::Instance(); }

    void DeleteValue(const std::string& id) override { Database().DeleteValue<VNUserPrefs>(id); }
    std::vector<VNUserPrefs> GetAllUserPrefs() override { return Database().GetTable<VNUserPrefs>(); }
    void Store(const VNUserPrefs& row) override { Database().InsertData(row); }
    std::optional<VNUserPrefs> Load(const std::string& id) override { return Database().LoadById<VNUserPrefs>(id); }
};

} // namespace

std::string StoredTypeName(const std::type_info& type)
{
    static const std::map<std::type_index, std::string> names{
        {typeid(bool), "System.Boolean"},       {typeid(std::int32_t), "System.Int32"},
        {typeid(std::int64_t), "System.Int64"}, {typeid(float), "System.Single"},
        {typeid(double), "System.Double"},      {typeid(std::string), "System.String"},
        {typeid(DateTime), "System.DateTime"},  {typeid(CalendarTime), "System.DateTime"},
        {typeid(TimeSpan), "System.TimeSpan"}};

    if (names.contains(type))
        return names.at(type);
    return QString::fromStdString(Demangle(type.name())).replace("::", ".").toStdString();
}

std::shared_ptr<IPlayerPrefs> VNPlayerPrefs::Instance()
{
    return std::make_shared<VNDBPlayerPrefs>();
}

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

} // namespace Kestrel
