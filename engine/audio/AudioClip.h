#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mono sound in memory.
struct AudioClip {
    /// From a 16-bit mono WAV resource; null when there is none.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    float Length() const { return float(samples.size()) / float(sampleRate); }

    std::string name;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

} // namespace Engine
