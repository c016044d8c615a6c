/*
 * Keeps JSON texts by key as rows of the library's database, which also remembers the unreadable
 * texts that were reported. The serializer has no fields, so separate instances see the same
 * objects.
 */
#include "framework/storage/VNObjectSerializer.h"

#include "framework/storage/LibraryDatabase.h"

namespace VNCore {

std::shared_ptr<IVNObjectSerializer> VNObjectSerializer::Instance()
{
    return std::make_shared<VNObjectSerializer>();
}

void VNObjectSerializer::Save(const std::string& key, const std::string& json)
{
    if (key.empty()) {
        VNDebug::LogError("Key cannot be null.");
        throw ArgumentNullException("key");
    }
    // An empty std::optional is written as null, which is refused here before it can replace the
    // stored object.
    if (json == "null") {
        VNDebug::LogError("Object to serialize cannot be null.");
        throw ArgumentNullException("objectToSerialize");
    }
    // A failed save leaves the old text in place, so its report must stand too.
    if (LibraryDatabase::Instance().InsertData(VNObjectToDisk{key, json}))
        IsReadable(key, json);
}

void VNObjectSerializer::IsReadable(const std::string& key, std::string_view json)
{
    LibraryDatabase::Instance().ForgetUnreadable<VNObjectToDisk>(key, json);
}

void VNObjectSerializer::ReportUnreadable(const std::string& key, const std::string& error)
{
    if (LibraryDatabase::Instance().IsNewlyUnreadable<VNObjectToDisk>(key, Load(key)))
        VNDebug::LogError(error);
}

std::string VNObjectSerializer::Load(const std::string& key)
{
    return LibraryDatabase::Instance().LoadById<VNObjectToDisk>(key).value_or(VNObjectToDisk()).data;
}

} // namespace VNCore
