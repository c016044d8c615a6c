#pragma once

#include "framework/utilities/MathExtensions.h"

#include <string>
#include <vector>

namespace VNCore {

/// One named sound.
struct VNAudioConfigEntry {
    std::string soundName;
    /// The resource paths of its variations, of which each play takes one.
    std::vector<std::string> audioClips;
    /// The name of a mixer group; required.
    std::string audioGroup;
    bool isLoop = true;
    /// How many copies may already be active when another is added.
    int simultaneous = 1;
    /// The least milliseconds between two additive starts.
    double cooldown = 0;
    FloatRange Pitch{1, 1};
    FloatRange Volume{1, 1};

    static void Members(auto& self, auto member)
    {
        member("soundName", self.soundName);
        member("audioClips", self.audioClips);
        member("audioGroup", self.audioGroup);
        member("isLoop", self.isLoop);
        member("simultaneous", self.simultaneous);
        member("cooldown", self.cooldown);
        member("Pitch", self.Pitch);
        member("Volume", self.Volume);
    }
};

/// A list of sounds.
struct VNAudioConfig {
    std::vector<VNAudioConfigEntry> audioEntries;

    static void Members(auto& self, auto member) { member("audioEntries", self.audioEntries); }
};

} // namespace VNCore
