#pragma once

#include <string>
#include <vector>

namespace Kestrel {

/// The bounds that a value is drawn from.
struct FloatRange {
    float Min = 1;
    float Max = 1;
};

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
    FloatRange Pitch;
    FloatRange Volume;
};

/// A list of sounds.
struct VNAudioConfig {
    std::vector<VNAudioConfigEntry> audioEntries;
};

} // namespace Kestrel
