#pragma once

#include "platform/Sdk.h"

#include <functional>
#include <map>
#include <string>

// The one stand-in behind all the ad networks. It is scripted by the settings under "sampleAds", which are read at
// each use and which "sampleAds.networks.<name>" overrides for one network:
//
//   fill      whether a load finds an ad
//   latency   the seconds that a load takes
//   seconds   the length of the ad
//   show      "play" puts it on the screen; "reward", "skip" and "error" end it so without a viewer

namespace Platform {

enum class AdEnding { Completed, Skipped, Failed };

/// Hears what happens during one show. A show that fails never opens.
struct SampleAdViewer {
    std::function<void()> opened;
    std::function<void()> clicked;
    std::function<void(AdEnding)> ended;
};

/// Holds at most one sample ad. It never calls back before its caller has returned.
class SampleAdSlot : public Owner {
public:
    explicit SampleAdSlot(std::string network);

    bool HasAd() const { return hasAd; }
    void Clear() { hasAd = false; }
    Task<> Load(std::function<void(bool filled)> done);
    /// From the first call on, loads whenever the slot is empty.
    void KeepStocked(std::function<void()> filled = [] {});
    /// Uses the ad up; without one the show fails.
    Task<> Show(SampleAdViewer viewer);

private:
    Task<> Restock(std::function<void()> filled);

    std::string networkName;
    bool hasAd = false;
    Task<> restocking;
};

/// The slots of one network by placement, and the log of how the network was set up.
class SampleAdNetwork {
public:
    explicit SampleAdNetwork(std::string name) : networkName(std::move(name)) {}

    SampleAdSlot& operator[](const std::string& placement);
    /// Logs a call that a real network would act on.
    void Note(std::string_view call) const;

private:
    std::string networkName;
    std::map<std::string, SampleAdSlot> slots;
};

/// Makes every network lose its loaded ads without a word, as when they expire in the background.
void DropSampleAds();

} // namespace Platform
