#pragma once

#include "framework/storage/LibraryDatabase.h"
#include "framework/storage/VNObjectSerializer.h"

namespace VNCore {

/// Typed values under keys. Reading a value as a type that it does not fit throws FormatException.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    template <class T>
    void Set(const std::string& id, const T& value)
    {
        using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
        Store({{id, IVNObjectSerializer::SerializeToJson(Stored(value))}, VNUserPrefs::TypeName(typeid(Stored))});
    }

    template <class T>
    std::optional<T> TryGet(const std::string& id)
    {
        const auto row = Load(id);
        return row ? std::optional(IVNObjectSerializer::DeserializeFromJson<T>(row->data)) : std::nullopt;
    }

    template <class T>
    T Get(const std::string& id, T defaultValue = {})
    {
        return TryGet<T>(id).value_or(std::move(defaultValue));
    }

    bool HasKey(const std::string& id) { return Load(id).has_value(); }
    virtual void DeleteValue(const std::string& id) = 0;
    virtual std::vector<VNUserPrefs> GetAllUserPrefs() = 0;

protected:
    virtual void Store(const VNUserPrefs& row) = 0;
    virtual std::optional<VNUserPrefs> Load(const std::string& id) = 0;
};

/// The preferences of the library and the game, which live in the library's database. Nothing is cached.
namespace VNPlayerPrefs {

std::shared_ptr<IPlayerPrefs> Instance();

template <class T>
void Set(const std::string& id, const T& value)
{
    Instance()->Set(id, value);
}

template <class T>
T Get(const std::string& id, T defaultValue = {})
{
    return Instance()->Get(id, std::move(defaultValue));
}

bool HasKey(const std::string& id);
void DeleteValue(const std::string& id);
std::vector<VNUserPrefs> GetAllUserPrefs();

} // namespace VNPlayerPrefs
} // namespace VNCore
