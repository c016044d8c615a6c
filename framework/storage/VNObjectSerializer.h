#pragma once

#include "framework/storage/ObjectJson.h"

#include <memory>

namespace VNCore {

/// Writes objects as JSON (see ObjectJson.h) and keeps them under keys. Text that does not fit throws FormatException.
class IVNObjectSerializer {
public:
    virtual ~IVNObjectSerializer() = default;

    template <class T>
    static std::string SerializeToJson(const T& objectToSerialize)
    {
        return WriteObjectJson(ToJson(objectToSerialize));
    }

    template <class T>
    static std::string SerializeToPrettyJson(const T& objectToSerialize)
    {
        return WriteObjectJson(ToJson(objectToSerialize), true);
    }

    template <class T>
    static T DeserializeFromJson(std::string_view json)
    {
        return FromJson<T>(ReadObjectJson(json));
    }

    template <class T>
    void SerializeAndSave(const std::string& key, const T& objectToSerialize)
    {
        Save(key, SerializeToJson(objectToSerialize));
    }

    /// A fresh T when nothing is stored under the key.
    template <class T>
    T LoadAndDeserialize(const std::string& key)
    {
        const std::string json = Load(key);
        if (json.empty())
            return T();
        T value = DeserializeFromJson<T>(json);
        IsReadable(key, json);
        return value;
    }

    /// As LoadAndDeserialize, for readers that must go on past a damaged object: what cannot be read counts as
    /// nothing stored, and is reported.
    template <class T>
    T ReadAndDeserialize(const std::string& key)
    {
        return TryReadAndDeserialize<T>(key).value_or(T());
    }

    /// As ReadAndDeserialize, and none when the stored object cannot be read: a reader that saves what it holds
    /// without being asked should leave such an object for a build that can read it, until it has something to store.
    template <class T>
    std::optional<T> TryReadAndDeserialize(const std::string& key)
    {
        try {
            return LoadAndDeserialize<T>(key);
        } catch (const FormatException& error) {
            ReportUnreadable(
                key, FormatInvariant("The stored object {0} cannot be read and counts as absent: {1}", key, error));
            return std::nullopt;
        }
    }

    /// Logs the error, which names the key, unless it was logged for the text now stored there. That text stays, for
    /// a build that can read it, and the next save replaces it.
    virtual void ReportUnreadable(const std::string& key, const std::string& error) = 0;

protected:
    /// The object under the key has been read or written cleanly: should it turn unreadable again, that is reported
    /// again.
    virtual void IsReadable(const std::string& key, std::string_view json) = 0;
    virtual void Save(const std::string& key, const std::string& json) = 0;
    /// Empty when nothing is stored.
    virtual std::string Load(const std::string& key) = 0;
};

/// The object store in the library's database.
class VNObjectSerializer final : public IVNObjectSerializer {
public:
    static std::shared_ptr<IVNObjectSerializer> Instance();

    void ReportUnreadable(const std::string& key, const std::string& error) override;

private:
    void IsReadable(const std::string& key, std::string_view json) override;
    void Save(const std::string& key, const std::string& json) override;
    std::string Load(const std::string& key) override;
};

} // namespace VNCore
