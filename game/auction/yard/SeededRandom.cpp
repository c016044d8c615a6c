/*
 * Draws a repeatable number sequence from a seed: the constructor fills and mixes a table of 55
 * values, and NextRaw then subtracts one moving entry from another, storing each result back. The
 * order of draws is therefore part of the outcome.
 */
#include "game/auction/yard/SeededRandom.h"

#include <cstdlib>

namespace Zarvex {
namespace {

constexpr std::int32_t MBig = 2147483647;
constexpr std::int32_t MSeed = 161803398;
constexpr std::size_t Length = 55;

/// Seeds above MSeed put negative numbers in the table, whose differences wrap around.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

std::int32_t Lifted(std::int32_t value)
{
    return value < 0 ? value + MBig : value;
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed)
{
    // The smallest 32-bit integer has no positive counterpart, so it is clamped to MBig before
    // std::abs could overflow.
    std::int32_t mj = MSeed - (seed < -MBig ? MBig : std::abs(seed));
    std::int32_t mk = 1;
    table[Length] = mj;
    for (std::size_t i = 1; i < Length; ++i) {
        const std::size_t slot = 21 * i % Length;
        table[slot] = mk;
        mk = Lifted(WrappingDifference(mj, mk));
        mj = table[slot];
    }

    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 1; i <= Length; ++i)
            table[i] = Lifted(WrappingDifference(table[i], table[1 + (i + 30) % Length]));
    }
}

std::int32_t SeededRandom::NextRaw()
{
    inext = inext % Length + 1;
    inextp = inextp % Length + 1;
    const std::int32_t difference = WrappingDifference(table[inext], table[inextp]);
    // A raw value of MBig would make NextFraction reach 1, so it is lowered by one.
    return table[inext] = Lifted(difference == MBig ? MBig - 1 : difference);
}

double SeededRandom::NextFraction()
{
    return NextRaw() * (1.0 / MBig);
}

} // namespace Zarvex
