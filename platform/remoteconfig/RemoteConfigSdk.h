#pragma once

#include "platform/Sdk.h"

#include <map>
#include <string>

namespace Platform {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

/// How the last fetch went.
struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
};

/// The value of a key, with where it came from. A key that nobody knows has the static value: an empty text.
struct ConfigValue {
    ValueSource source = ValueSource::StaticValue;
    std::string text;

    bool BooleanValue() const;
    /// 0 when the text is no number.
    double DoubleValue() const;
};

struct RemoteConfigSettings {
    bool isDeveloperMode = false;
};

/// The service that holds remote values. Fetched values count once they are activated, also in later runs.
class RemoteConfigSdk {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfigSdk() = default;

    virtual void SetDefaults(Values values) = 0;
    /// Fails when the service cannot be reached or answers nonsense.
    virtual Task<> Fetch() = 0;
    virtual FetchInfo Info() const = 0;
    virtual void ActivateFetched() = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;

    virtual RemoteConfigSettings GetSettings() const = 0;
    virtual void SetSettings(RemoteConfigSettings value) = 0;
};

} // namespace Platform
