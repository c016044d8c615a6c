/*
 * Puts each box into the first row with room, or else into a new row in front of the others. When
 * neither works, all boxes so far are sorted from tallest to shortest and packed again from an
 * empty floor, so earlier ones may move. The list holds pointers into the caller's span, which
 * must stay in place meanwhile.
 */
#include "game/auction/yard/Packing.h"

#include "engine/core/Log.h"
#include "game/auction/yard/IntroSort.h"

#include <algorithm>
#include <bit>

namespace Zarvex::Packing {
namespace {

// A box 10 high opens a row 11 high, which leaves room for slightly taller ones later.
constexpr float RowSlack = 1.1f;

/// Twice the logarithm of the storage that a list needs which starts with four places and doubles.
int DepthLimitFor(std::size_t count)
{
    // For 20 boxes the storage is 32, whose logarithm is 5, so the limit is 10.
    return 2 * std::countr_zero(std::bit_ceil(std::max<std::size_t>(count, 4)));
}

} // namespace

void Row::Append(Box& box)
{
    if (++boxCount % 2 == parity) {
        box.X = usedWidthLeft;
        usedWidthLeft += box.Width;
    } else {
        box.X = Width - usedWidthRight - box.Width;
        usedWidthRight += box.Width;
    }
    box.Y = y;
}

void Distribution::Distribute(std::span<Box> boxes)
{
    for (Box& box : boxes) {
        if (!InsertBox(box))
            Engine::Log::Info("Could Not Insert Box");
    }
}

bool Distribution::InsertBox(Box& box)
{
    insertedBoxes.push_back(&box);
    return PlaceBox(box) || RearrangeBoxes();
}

bool Distribution::PlaceBox(Box& box)
{
    const auto row = std::ranges::find_if(rows, [&](const Row& candidate) { return candidate.Fits(box); });
    if (row != rows.end())
        row->Append(box);
    else if (box.Height <= areaHeight - usedHeight)
        PlaceInNewRow(box);
    else
        return false;
    return true;
}

void Distribution::PlaceInNewRow(Box& box)
{
    // Each new row draws a number, also while rearranging, so the course of the packing affects
    // later draws.
    Row& row = rows.emplace_back(
        Row{.Width = areaWidth, .Height = box.Height * RowSlack, .y = usedHeight, .parity = random.NextBelow(2)});
    row.Append(box);
    usedHeight += row.Height;
}

bool Distribution::RearrangeBoxes()
{
    IntroSort(std::span(insertedBoxes), DepthLimitFor(insertedBoxes.size()),
              [](const Box* a, const Box* b) { return b->CompareTo(*a) < 0; });
    rows.clear();
    usedHeight = 0;

    // The loop goes on after a failure, so smaller boxes further down still get a place.
    bool allPlaced = true;
    for (Box* box : insertedBoxes)
        allPlaced &= PlaceBox(*box);
    return allPlaced;
}

} // namespace Zarvex::Packing
