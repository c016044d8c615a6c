/*
 * Sends Fleet states through EncodePatch and ApplyPatch and compares both the resulting state and
 * the exact list of changes. Damaged patches, frames and JSON texts must end in Malformed.
 */
#include "engine/wire/Frame.h"
#include "engine/wire/Patch.h"
#include "engine/wire/tests/Fleet.h"

#include <gtest/gtest.h>

namespace Wire::Testing {
namespace {

using namespace std::string_literals;
using enum Change::Kind;

// Holds values at the edges of their types, such as -128 and 255, and puts "z" in before "a" so
// that a map sorted by key would be noticed. The second truck is all defaults.
Fleet Sample()
{
    Fleet fleet{"São Paulo", {{.fuel = -70'000, .driver = "Ana"}, {}}, 255};
    fleet.trucks[0].parcels["z"] = {-128, true};
    fleet.trucks[0].parcels["a"] = {3, false};
    return fleet;
}

TEST(Patch, AFullStateArrivesWithItsMapOrderAndReportsRecordsOnlyAsAdded)
{
    Fleet copy;
    const Changes changes = ApplyPatch(copy, EncodePatch({}, Sample()));

    EXPECT_EQ(copy, Sample());
    EXPECT_EQ(copy.trucks[0].parcels.begin()->first, "z");
    // Truck 0 is new here, so its parcels are not listed, and truck 1 is Added although it differs
    // in nothing from a default one.
    EXPECT_EQ(changes, (Changes{{Changed, "", "", "name"},
                                {Changed, "", "", "trucks"},
                                {Added, "trucks", "0"},
                                {Added, "trucks", "1"},
                                {Changed, "", "", "day"}}));
}

TEST(Patch, OnlyWhatChangedIsReportedAndInFieldOrder)
{
    Fleet next = Sample();
    next.trucks.pop_back();
    next.trucks[0].driver = "";
    next.trucks[0].parcels["a"].fragile = true;
    next.trucks[0].parcels.Remove("z");
    next.trucks[0].parcels["m"].floor = 1;

    Fleet copy = Sample();
    const Changes changes = ApplyPatch(copy, EncodePatch(Sample(), next));

    EXPECT_EQ(copy, next);
    // Follows the decoder's path: parcels before driver by field index, the removed "z" after the
    // entries that the patch carries, and the removed truck 1 after the changes within truck 0.
    EXPECT_EQ(changes, (Changes{{Changed, "", "", "trucks"},
                                {Changed, "trucks", "0", "parcels"},
                                {Changed, "trucks/0/parcels", "a", "fragile"},
                                {Added, "trucks/0/parcels", "m"},
                                {Removed, "trucks/0/parcels", "z"},
                                {Changed, "trucks", "0", "driver"},
                                {Removed, "trucks", "1"}}));
}

TEST(Patch, AMalformedPatchChangesNothing)
{
    const std::string whole = EncodePatch({}, Sample());
    // The s suffix keeps the NUL bytes, at which a plain literal would end.
    std::vector<std::string> patches{
        whole + "x",
        "\x09\x00\xFF"s,                                                     // an unknown field
        "\x02\x03\x01\x00\x00\x00\xFF"s,                                     // the wrong type
        "\x02\x02\x07\x00\x00\x00\x00\xFF"s,                                 // fields out of order
        "\x01\x05\xFF\xFF"s + std::string(0x10000, '\xFF'),                  // a huge array
        "\x01\x05\x01\x00\x01\x06\x02\x00\x00\x00\xFF\x00\x00\xFF\xFF\xFF"s, // a repeated key
        "\x01\x05\x01\x00\x01\x06\x01\x00\x00\x00\x01\x04\x02\xFF\xFF\xFF"s, // a flag of 2
    };
    // Adds each proper prefix, from no bytes to all but the last; none may pass, since the root
    // record needs its closing byte.
    for (std::size_t size = 0; size < whole.size(); ++size)
        patches.push_back(whole.substr(0, size));

    for (const std::string& patch : patches) {
        // The name is the first field of the schema, so many of the cut patches have already
        // decoded a new one when they fail. A name that is not the default shows whether it leaked
        // into the state.
        Fleet fleet{.name = "kept"};
        EXPECT_THROW(ApplyPatch(fleet, patch), Malformed) << testing::PrintToString(patch.substr(0, 20));
        EXPECT_EQ(fleet, Fleet{.name = "kept"});
    }
}

TEST(Frame, UnknownKindsAndUnsafeJsonAreMalformed)
{
    for (const std::string& bytes : {""s, "\x00"s, "\x0A"s})
        EXPECT_THROW(DecodeFrame(bytes), Malformed);
    // A NUL byte ends the text for the parser, so whatever follows it would go unread.
    for (const std::string& text : {""s, "{"s, "1e999"s, std::string(9999, '[') + std::string(9999, ']'), "99\0junk"s,
                                    "\0"s, "[1]\0"s, "{\"a\": 1}\0{\"a\": 2}"s, "\"a\0b\""s})
        EXPECT_THROW(ParseJson(text), Malformed) << text;
    // Brackets inside a text, escaped quotes among them, nest nothing.
    const std::string brackets = R"(\")" + std::string(9999, '[');
    // The raw literal holds a backslash and a quote, which the parser turns into the quote
    // expected here.
    EXPECT_EQ(ParseJson(R"({"a": ")" + brackets + R"("})").at("a"), "\"" + std::string(9999, '['));
    // Nesting 128 deep is accepted, unlike the 9999 above; the outermost array has one element,
    // the next array.
    EXPECT_EQ(ParseJson(std::string(128, '[') + std::string(128, ']')).size(), 1u);
}

} // namespace
} // namespace Wire::Testing
