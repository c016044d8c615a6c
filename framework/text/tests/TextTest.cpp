/*
 * Checks placeholder filling, date and duration text, and number parsing, mostly through tables of
 * input and expected result.
 */
#include "framework/text/Dates.h"
#include "framework/text/Format.h"
#include "framework/text/TryParseWithDefault.h"

#include <gtest/gtest.h>

namespace VNCore {
namespace {

using namespace std::chrono;

TEST(Format, PlaceholdersAreFilledAndStrayBracesStay)
{
    // The arguments are "{1}", true and 0.1f. The first shows that inserted text is not filled
    // again, and index 3 is just past the last.
    const std::pair<const char*, const char*> cases[]{
        {"{1} {0} {1}", "True {1} True"},
        {"{{0}} {{{0}}}", "{0} {{1}}"},
        {"{ } {0 {x} {", "{ } {0 {x} {"},
        {"{3} {-1} {99999999999999999999999}", "{3} {-1} {99999999999999999999999}"},
        {"{2}", "0.1"}};
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(FormatInvariant(format, "{1}", true, 0.1f), expected);
}

TEST(Dates, IsoTextIsReadAndWrittenBack)
{
    // The right column is in UTC: 03:04 at +01:30 becomes 01:34, and nine fraction digits are cut
    // to seven.
    const std::pair<const char*, const char*> cases[]{
        {"2020-01-02T03:04:00Z", "2020-01-02T03:04:00Z"},
        {"2020-01-02T03:04:05.500Z", "2020-01-02T03:04:05.5Z"},
        {"2020-01-02T03:04:05.123456789+01:30", "2020-01-02T01:34:05.1234567Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
        {"9999-12-31", "9999-12-31T00:00:00Z"}};
    for (const auto& [text, utc] : cases)
        EXPECT_EQ(ToIsoText(ParseIsoDate(text).value()), utc);

    // Unlike ParseIsoDate, this keeps the offset, so the text comes back unchanged.
    EXPECT_EQ(ToIsoText(ParseCalendarTime("2020-01-02T00:00:00-03:30").value()), "2020-01-02T00:00:00-03:30");
    for (const char* bad : {"", "today", "2021-02-29", "2020-01-02T24:00:00Z", "2020-01-02T03:04:05Zx", "0000-01-01"})
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
}

TEST(Dates, ADurationShowsDaysAndFractionsOnlyWhenItHasThem)
{
    EXPECT_EQ(FormatDuration(61s), "00:01:01");
    // 25 hours split into one day and 01:00, with a single sign in front of both.
    EXPECT_EQ(FormatDuration(-(25h + 500ms)), "-1.01:00:00.5000000");
}

TEST(TryParseWithDefault, WhatIsNoNumberOfTheTypeGivesTheDefault)
{
    using namespace TryParseWithDefault;
    EXPECT_EQ(ToInt32(" +42 ", 7), 42);
    // 256 is one above the largest byte, and an unsigned type takes no minus sign.
    for (const char* bad : {"", "256", "-1", "4.0", "4x", "+-0"})
        EXPECT_EQ(ToByte(bad, 7), 7) << bad;

    // The default locale is shared by the whole process, so it is put back at the end.
    const QLocale original;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(ToSingle("1.234,5e1", 7), 12345);
    // Too large for a float.
    EXPECT_EQ(ToSingle("1e99", 7), 7);
    EXPECT_EQ(ToDecimal("2,5-", 7), -2.5);
    EXPECT_EQ(ToDecimal("2e1", 7), 7);
    QLocale::setDefault(original);
}

} // namespace
} // namespace VNCore
