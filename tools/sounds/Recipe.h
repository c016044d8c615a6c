#pragma once

#include "tools/sounds/Synth.h"

#include <string>
#include <vector>

namespace Sounds {

/// A named sound, the share of full scale at which it peaks, and its one wave or its variations.
struct Recipe {
    std::string name;
    double peak;
    std::vector<Wave> variations;
};

std::vector<Recipe> Effects();
std::vector<Recipe> Voices();
std::vector<Recipe> Music();

} // namespace Sounds
