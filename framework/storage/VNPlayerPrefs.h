#pragma once

#include "framework/storage/LibraryDatabase.h"
#include "framework/storage/VNObjectSerializer.h"

namespace VNCore {

/// Typed values under keys. Reading a value as a type that it does not fit throws FormatException with Get and
/// TryGet; Read and TryRead answer as for an unset value, for readers that must go on past a damaged row (the next Set
/// replaces it). They log such a row once, and leave it for a build that can read it.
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
        if (!row)
            return std::nullopt;
        auto value = IVNObjectSerializer::DeserializeFromJson<T>(row->data);
        IsReadable(*row);
        return value;
    }

    template <class T>
    T Get(const std::string& id, T defaultValue = {})
    {
        return TryGet<T>(id).value_or(std::move(defaultValue));
    }

    template <class T>
    std::optional<T> TryRead(const std::string& id)
    {
        const auto row = Load(id);
        if (!row)
            return std::nullopt;
        try {
            auto value = IVNObjectSerializer::DeserializeFromJson<T>(row->data);
            IsReadable(*row);
            return value;
        } catch (const FormatException& error) {
            if (IsNewlyUnreadable(*row))
                LogUnreadable(*row, typeid(T), error);
            return std::nullopt;
        }
    }

    template <class T>
    T Read(const std::string& id, T defaultValue = {})
    {
        return TryRead<T>(id).value_or(std::move(defaultValue));
    }

    bool HasKey(const std::string& id) { return Load(id).has_value(); }
    virtual void DeleteValue(const std::string& id) = 0;
    virtual std::vector<VNUserPrefs> GetAllUserPrefs() = 0;

protected:
    static void LogUnreadable(const VNUserPrefs& row, const std::type_info& type, const FormatException& error);
    virtual void Store(const VNUserPrefs& row) = 0;
    virtual std::optional<VNUserPrefs> Load(const std::string& id) = 0;
    /// False once the row has been reported with the text that it holds.
    virtual bool IsNewlyUnreadable(const VNUserPrefs& row) = 0;
    /// The row has been read cleanly: should it turn unreadable again, that is reported again.
    virtual void IsReadable(const VNUserPrefs& row) = 0;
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

template <class T>
T Read(const std::string& id, T defaultValue = {})
{
    return Instance()->Read(id, std::move(defaultValue));
}

bool HasKey(const std::string& id);
void DeleteValue(const std::string& id);
std::vector<VNUserPrefs> GetAllUserPrefs();

} // namespace VNPlayerPrefs
} // namespace VNCore
