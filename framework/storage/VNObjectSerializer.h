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
        return json.empty() ? T() : DeserializeFromJson<T>(json);
    }

protected:
    virtual void Save(const std::string& key, const std::string& json) = 0;
    /// Empty when nothing is stored.
    virtual std::string Load(const std::string& key) = 0;
};

/// The object store in the library's database.
class VNObjectSerializer final : public IVNObjectSerializer {
public:
    static std::shared_ptr<IVNObjectSerializer> Instance();

private:
    void Save(const std::string& key, const std::string& json) override;
    std::string Load(const std::string& key) override;
};

} // namespace VNCore
