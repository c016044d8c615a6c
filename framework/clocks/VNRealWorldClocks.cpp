/*
 * Keeps named clocks in a map and writes the whole map to the object store after each change.
 * Nothing ticks: elapsed and remaining times are worked out from the stored start and end against
 * the current UTC time whenever they are asked for.
 */
#include "framework/clocks/VNRealWorldClocks.h"

#include "framework/logging/VNDebug.h"
#include "framework/storage/VNObjectSerializer.h"

#include <cmath>

namespace VNCore {

constexpr auto PERSISTENT_KEY_NAME = "_VNRealWorldClocks";

double VNClockInfo::ElapsedCycleTimeInSeconds() const
{
    const double elapsed = ToSeconds(ElapsedTime());
    const double cycle = ToSeconds(CycleTime());
    // With a cycle of 60 seconds, 140 elapsed seconds give 20. Before the start the result is
    // negative.
    return elapsed < cycle ? elapsed : std::fmod(elapsed, cycle);
}

double VNClockInfo::RemainingCycleTimeInSeconds() const
{
    const double remaining = ToSeconds(RemainingTime());
    // Once the end has passed, this counts down the current repetition: 60 - 20 = 40 in the same
    // example.
    return remaining > 0 ? remaining : ToSeconds(CycleTime()) - ElapsedCycleTimeInSeconds();
}

std::shared_ptr<VNRealWorldClocks> VNRealWorldClocks::Create()
{
    auto module = std::make_shared<VNRealWorldClocks>();
    module->Initialize();
    return module;
}

void VNRealWorldClocks::Initialize()
{
    // Replaces the map, so clocks held only in memory are dropped.
    clocks = VNObjectSerializer::Instance()->ReadAndDeserialize<decltype(clocks)>(PERSISTENT_KEY_NAME);
}

VNClockInfo VNRealWorldClocks::SetClock(const std::string& id, DateTime startTime, DateTime endTime)
{
    clocks[id] = {id, startTime, endTime};
    Store();
    return clocks.at(id);
}

VNClockInfo VNRealWorldClocks::SetClock(const std::string& id, double offsetInSeconds)
{
    const DateTime now = Time::UtcNow();
    return SetClock(id, now, now + FromSeconds(offsetInSeconds));
}

std::optional<VNClockInfo> VNRealWorldClocks::GetClock(const std::string& id) const
{
    if (clocks.contains(id))
        return clocks.at(id);
    VNDebug::Log("Cant get unknown clock: " + id);
    return std::nullopt;
}

void VNRealWorldClocks::RemoveClock(const std::string& id)
{
    if (clocks.erase(id) > 0)
        Store();
    else
        VNDebug::Log("Cant remove unknown clock: " + id);
}

void VNRealWorldClocks::Store() const
{
    VNObjectSerializer::Instance()->SerializeAndSave(PERSISTENT_KEY_NAME, clocks);
}

} // namespace VNCore
