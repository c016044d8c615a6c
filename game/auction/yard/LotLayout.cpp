/*
 * Shuffles the props, gives each a random turn and a bounding box, and lets Packing place the
 * boxes. All these steps draw from one generator, so the order and number of draws are part of the
 * result, and an added draw changes what follows it. Placements and boxes share their indices and
 * must stay in the same order.
 */
#include "game/auction/yard/LotLayout.h"

#include "game/auction/yard/Packing.h"

#include <algorithm>
#include <cmath>

// A fused multiplication rounds differently, and only some processors have one.
#pragma STDC FP_CONTRACT OFF

namespace Zarvex {
namespace {

constexpr float HalfTurn = 3.1415927f;
constexpr float DegreesPerRadian = 57.29578f;

/// Sattolo's shuffle, which leaves nothing in its place.
void ScrambleItems(std::vector<Placement>& placements, SeededRandom& random)
{
    for (int index = int(placements.size()) - 1; index > 0; --index)
        std::swap(placements[std::size_t(random.NextBelow(index))], placements[std::size_t(index)]);
}

Footprint RotatedBoundingRectangle(Footprint prop, float phi)
{
    const auto cosine = float(std::cos(double(phi)));
    const auto sine = float(std::sin(double(phi)));
    // A prop 2 wide and 1 deep needs about 2.12 each way when turned by 45 degrees.
    return {std::abs(cosine * prop.width) + std::abs(sine * prop.depth),
            std::abs(cosine * prop.depth) + std::abs(sine * prop.width)};
}

Packing::Box GenerateBounds(Footprint prop, float phi, Footprint spacing)
{
    // Spacing widens the unturned size, so a turn can use it up: with 2 by 1 and a spacing of 1
    // each way, the least box is 2.5 by 1.5, and at 45 degrees it becomes 2.5 by 2.12.
    const Footprint turned = RotatedBoundingRectangle(prop, phi);
    return {.Width = std::max(turned.width, prop.width + spacing.width * 0.5f),
            .Height = std::max(turned.depth, prop.depth + spacing.depth * 0.5f)};
}

} // namespace

std::vector<Placement> LayOutLot(const std::vector<Footprint>& props, const LayoutRules& rules, std::int32_t seed)
{
    SeededRandom random(seed);
    std::vector<Placement> placements;
    for (std::size_t prop = 0; prop < props.size(); ++prop)
        placements.push_back({.prop = prop});
    ScrambleItems(placements, random);

    std::vector<Packing::Box> boxes;
    for (Placement& placement : placements) {
        const float phi = float(random.NextFraction() - 0.5) * (rules.angleRange * HalfTurn);
        placement.degrees = phi * DegreesPerRadian;
        boxes.push_back(GenerateBounds(props[placement.prop], phi, rules.spacing));
    }

    Packing::Distribution(rules.floor.width, rules.floor.depth, random).Distribute(boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // A box's X and Y are its corner, while a placement holds the centre.
        placements[i].fromLeft = boxes[i].X + boxes[i].Width * 0.5f;
        placements[i].fromBack = boxes[i].Y + boxes[i].Height * 0.5f;
    }
    return placements;
}

} // namespace Zarvex
