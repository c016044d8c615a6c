#pragma once

#include "framework/VNCore.h"

#include <map>
#include <string>

namespace VNCore {
namespace RemoteConfigSystem {

using Defaults = std::map<std::string, std::string>;

/// The members of every resource in the folder "VNRemoteConfig" as JSON text, read once a run. The first of a key wins.
const Defaults& GetDefaultValues();

} // namespace RemoteConfigSystem

/// A source of remote values.
class IRemoteConfigSystem {
public:
    virtual ~IRemoteConfigSystem() = default;

    virtual void Initialize() = 0;
    virtual void LoadAndSetRemoteConfigDefaultValues() = 0;
    virtual Task<> Fetch() = 0;
    virtual void ApplyFetchedData() = 0;
    virtual void SetDeveloperMode() = 0;

    virtual bool HasKeyValue(const std::string& key) const = 0;
    virtual std::string GetStringValue(const std::string& key) const = 0;
    virtual bool GetBooleanValue(const std::string& key) const = 0;
    virtual double GetDoubleValue(const std::string& key) const = 0;

    Event<> OnCompleteFetch;
};

/// The remote configuration service as a source, which also knows every packaged default.
class VNRemoteConfigFirebase : public IRemoteConfigSystem, public Owner {
public:
    void Initialize() override;
    void LoadAndSetRemoteConfigDefaultValues() override;
    /// A fetch that fails is only logged: it never completes.
    Task<> Fetch() override;
    void ApplyFetchedData() override;
    void SetDeveloperMode() override;

    bool HasKeyValue(const std::string& key) const override;
    std::string GetStringValue(const std::string& key) const override;
    bool GetBooleanValue(const std::string& key) const override;
    double GetDoubleValue(const std::string& key) const override;

    /// Takes a fetch that has ended, in whichever way.
    void FetchCompleted(const Task<>& task);
};

} // namespace VNCore
