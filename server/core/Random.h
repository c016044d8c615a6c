#pragma once

#include "server/Options.h"

#include <random>
#include <string>
#include <vector>

namespace Server {

/// The seeded dice of the game's rules.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    /// Both ends are included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(engine); }
    Duration Between(Duration low, Duration high)
    {
        return Duration(std::uniform_int_distribution(low.count(), high.count())(engine));
    }

    std::size_t WeightedIndex(const std::vector<double>& weights)
    {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(engine);
    }

    template <typename T>
    const T& Pick(const std::vector<T>& choices)
    {
        return choices.at(Between(0, static_cast<int>(choices.size()) - 1));
    }

private:
    std::mt19937 engine;
};

/// 128 bits from the system's generator, in hexadecimal.
std::string UnguessableId();

/// What is stored or compared in a secret's place.
std::string Fingerprint(const std::string& secret);

/// Whether a secret is set and equals the one offered; the time taken tells nothing about it.
bool MatchesSecret(const std::string& offered, const std::string& secret);

} // namespace Server
