#pragma once

#include "framework/app/IVNAppComponent.h"
#include "framework/text/Dates.h"

#include <map>

namespace VNCore {

/// A named stretch of wall-clock time, which repeats in cycles once it has ended.
struct VNClockInfo {
    static void Members(auto& self, auto member)
    {
        member("Id", self.Id);
        member("StartTime", self.StartTime);
        member("EndTime", self.EndTime);
    }

    TimeSpan RemainingTime() const { return EndTime - Time::UtcNow(); }
    TimeSpan ElapsedTime() const { return Time::UtcNow() - StartTime; }
    TimeSpan CycleTime() const { return EndTime - StartTime; }
    /// Below 0 before the start and above 1 after the end.
    double Progress() const { return ToSeconds(ElapsedTime()) / ToSeconds(CycleTime()); }
    double ElapsedCycleTimeInSeconds() const;
    double RemainingCycleTimeInSeconds() const;

    std::string Id;
    DateTime StartTime;
    DateTime EndTime;
};

/// Clocks that go on while the app is closed. Setting one replaces any of that id.
class IVNRealWorldClocks {
public:
    virtual ~IVNRealWorldClocks() = default;

    virtual VNClockInfo SetClock(const std::string& id, DateTime startTime, DateTime endTime) = 0;
    /// From now.
    virtual VNClockInfo SetClock(const std::string& id, double offsetInSeconds) = 0;
    virtual std::optional<VNClockInfo> GetClock(const std::string& id) const = 0;
    virtual void RemoveClock(const std::string& id) = 0;
};

/// The module that keeps the clocks in the object store.
class VNRealWorldClocks final : public IVNAppComponent, public IVNRealWorldClocks {
public:
    static std::shared_ptr<VNRealWorldClocks> Create();

    /// Loads the clocks again, since a restored save may have brought others.
    void Initialize() override;

    VNClockInfo SetClock(const std::string& id, DateTime startTime, DateTime endTime) override;
    VNClockInfo SetClock(const std::string& id, double offsetInSeconds) override;
    std::optional<VNClockInfo> GetClock(const std::string& id) const override;
    void RemoveClock(const std::string& id) override;

private:
    void Store() const;

    std::map<std::string, VNClockInfo> clocks;
};

} // namespace VNCore
