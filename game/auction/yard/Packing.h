#pragma once

#include "game/auction/yard/SeededRandom.h"

#include <compare>
#include <span>
#include <vector>

/// Packs footprints into rows on a floor, from its back wall to its door.
namespace Zarvex::Packing {

/// A footprint; X counts from the floor's left edge and Y from its back edge.
struct Box {
    float Width = 0;
    float Height = 0;
    float X = 0;
    float Y = 0;

    std::partial_ordering CompareTo(const Box& other) const { return Height <=> other.Height; }
};

/// A band across the floor that fills from its two ends in turn.
struct Row {
    float RemainingWidth() const { return Width - usedWidthLeft - usedWidthRight; }
    bool Fits(const Box& box) const { return box.Height <= Height && box.Width < RemainingWidth(); }
    void Append(Box& box);

    float Width = 0;
    float Height = 0;
    float y = 0;
    /// 1 begins at the left end, 0 at the right.
    int parity = 0;
    int boxCount = 0;
    float usedWidthLeft = 0;
    float usedWidthRight = 0;
};

/// The packing of one floor.
class Distribution {
public:
    Distribution(float width, float height, SeededRandom& generator)
        : areaWidth(width), areaHeight(height), random(generator)
    {
    }

    /// Sets each box's X and Y. One that fits nowhere is logged and keeps the place that it last had.
    void Distribute(std::span<Box> boxes);

private:
    bool InsertBox(Box& box);
    bool PlaceBox(Box& box);
    void PlaceInNewRow(Box& box);
    bool RearrangeBoxes();

    float areaWidth;
    float areaHeight;
    SeededRandom& random;
    std::vector<Row> rows;
    std::vector<Box*> insertedBoxes;
    float usedHeight = 0;
};

} // namespace Zarvex::Packing
