/*
 * Pins the JSON text in which records, dates, spans, maps and enums are stored, and the texts that
 * must be refused. The tests call the static functions of the serializer, so they need no
 * database. A change of the expected texts here means that data already stored would read
 * differently.
 */
#include "framework/storage/tests/Inventory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace VNCore {
namespace {

using namespace std::chrono;
using Testing::Inventory;
using Serializer = VNObjectSerializer;

TEST(ObjectJson, EveryKindOfMemberHasItsStoredFormAndIsReadBack)
{
    const Inventory inventory{.name = "\"é\\\n\x7f😀",
                              .count = -3,
                              .weight = 1.0f / 3,
                              .mark = Testing::Mark(3),
                              .since = sys_days(2020y / 1 / 2) + 500ms,
                              .wait = 1500ms,
                              .prices = {{7, 2}, {8, 1e-5}}};
    // The span counts units of 100 ns, so 1500 ms becomes 15000000. The emoji lies beyond 16 bits
    // and takes two escapes, and the quote, the backslash and the control characters are escaped
    // too.
    const std::string json = R"({"name":"\"\u00E9\\\n\u007F\uD83D\uDE00","count":-3,"weight":0.3333333,)"
                             R"("mark":"Old, Rare","since":"2020-01-02T00:00:00.5Z","wait":15000000,"sealed":null,)"
                             R"("prices":{"7":2,"8":1e-05},"boxes":[]})";
    EXPECT_EQ(Serializer::SerializeToJson(inventory), json);
    // Comparing texts after a round trip needs no equality operator on the record.
    EXPECT_EQ(Serializer::SerializeToJson(Serializer::DeserializeFromJson<Inventory>(json)), json);
    EXPECT_EQ(Serializer::SerializeToPrettyJson(std::map<std::string, std::vector<int>>{{"a", {1, 2}}}),
              "{\n\t\"a\" : [\n\t\t1,\n\t\t2\n\t]\n}");
}

TEST(ObjectJson, UnknownMembersAreSkippedAndMissingOnesKeepTheirDefaults)
{
    // The null name must be accepted, and the box inside gets its own count of 5 while the outer
    // one keeps 1.
    const auto read = Serializer::DeserializeFromJson<Inventory>(R"({"other":[],"name":null,"boxes":[{"count":5}]})");
    EXPECT_EQ(read.count, 1);
    EXPECT_EQ(read.boxes.at(0).count, 5);
}

TEST(ObjectJson, TextThatDoesNotFitIsAnError)
{
    // The 100,000 brackets must end in an exception rather than exhaust the stack, and 3000000000
    // is above the largest 32-bit int, 2147483647.
    const std::string cases[]{
        R"({"name":"cut)",     "{\"name\":\"\xff\"}",     std::string(100'000, '['), "[]",
        R"({"name":1})",       R"({"count":3000000000})", R"({"count":1.5})",        R"({"mark":"New"})",
        R"({"since":"soon"})", R"({"prices":{"x":1}})",   R"({"boxes":{}})"};
    for (const std::string& text : cases)
        EXPECT_THROW(Serializer::DeserializeFromJson<Inventory>(text), FormatException) << text.substr(0, 30);
}

TEST(ObjectJson, ANameOfNoMemberIsAnErrorThatQuotesIt)
{
    for (const char* text : {R"({"mark":"New"})", R"({"mark":"Old, New"})", R"({"mark":"Old,"})"}) {
        try {
            Serializer::DeserializeFromJson<Inventory>(text);
            ADD_FAILURE() << text;
        } catch (const FormatException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(R"(names no member: ")")) << text;
        }
    }
    // A number may stand among the names: Old is 1, and 1 with 4 gives 5, although no member is 4.
    EXPECT_EQ(Serializer::DeserializeFromJson<Inventory>(R"({"mark":"Old, 4"})").mark, Testing::Mark(5));
}

enum class Grade { Plain, Fine, Rare };

EnumNames<Grade> NamesOf(Grade)
{
    return {"Plain", "Fine", "Rare"};
}

TEST(ObjectJson, OnlyASetOfFlagsTakesSeveralNames)
{
    EXPECT_EQ(Serializer::SerializeToJson(Testing::Mark(3)), R"("Old, Rare")");
    // No member of Grade has the value 3, so it is written as a number in quotes. Grade is no set
    // of flags, so 3 must not become "Fine, Rare".
    EXPECT_EQ(Serializer::SerializeToJson(Grade(3)), R"("3")");
    EXPECT_EQ(Serializer::DeserializeFromJson<Grade>(R"("3")"), Grade(3));
    EXPECT_EQ(Serializer::DeserializeFromJson<Grade>(R"("Rare")"), Grade::Rare);
    for (const char* text : {R"("Fine, Rare")", R"("Plain, Fine")", R"("Fine,")", R"("1, 2")"})
        EXPECT_THROW(Serializer::DeserializeFromJson<Grade>(text), FormatException) << text;
}

} // namespace
} // namespace VNCore
