#pragma once

#include "framework/logging/VNDebug.h"
#include "framework/storage/VNObjectSerializer.h"

#include <string>

namespace VNCore {

/// The configured value of a key: the remote one, completed by the defaults packaged in the folder "VNRemoteConfig".
///
/// Values are JSON text. A packaged scalar comes in double quotes whatever its type, and so does every scalar inside a
/// structured value, so readers must accept numbers and flags as strings.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Empty, after an error line, when neither side knows the key.
    virtual std::string GetValue(const std::string& key) const = 0;
    /// Without the defaults filled in.
    virtual std::string GetRemoteValue(const std::string& key) const = 0;

    /// None for an empty value. Numbers and flags may come as text. One that does not fit the type throws
    /// FormatException.
    template <class T>
    std::optional<T> GetValue(const std::string& key) const
    {
        const std::string text = GetValue(key);
        const ObjectJson::ScalarsAsText scalarsAsText;
        const auto value = IVNObjectSerializer::DeserializeFromJson<std::optional<T>>(text.empty() ? "null" : text);
        VNDebug::Assert(value.has_value(),
                        fmt::format("Cant get key {0} on {1} type!", key, Demangle(typeid(T).name())));
        return value;
    }

    /// Never raised: start-up waits for the module instead.
    Event<> FinishedInitialization;
};

} // namespace VNCore
