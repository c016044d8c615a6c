#pragma once

#include <cstdint>
#include <string>

/// The shared generator; a seeded run replays exactly. Not for secrets.
namespace Engine::Random {

void Seed(std::uint32_t seed);
/// From min up to but not including max; min when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// From 0 up to 1.
float Value();

/// A new unique id in the usual lower-case form with hyphens. It does not depend on the seed.
std::string Guid();

} // namespace Engine::Random
