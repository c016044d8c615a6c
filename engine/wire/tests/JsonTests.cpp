#include "engine/wire/Frame.h"

#include <gtest/gtest.h>

namespace Wire {
namespace {

/// An object whose members are in no order that a sorted or hashed walk would give.
std::string Scrambled(int members)
{
    Json object = Json::object();
    for (int member = 0; member < members; ++member)
        object[std::to_string((member * 7919) % members)] = member;
    return WriteJson(object);
}

TEST(Json, ObjectsKeepTheOrderOfTheirMembersThroughEveryChange)
{
    Json json = ParseJson(R"({"b":1,"a":2,"c":{"z":0,"y":1},"a":3})");
    EXPECT_EQ(WriteJson(json), R"({"b":1,"a":3,"c":{"z":0,"y":1}})");

    json.erase("b");
    json["b"] = true;
    json.emplace("a", 9);
    json["c"].erase(json["c"].begin());
    json.update(ParseJson(R"({"d":[],"a":4})"));
    EXPECT_EQ(WriteJson(json), R"({"a":4,"c":{"y":1},"b":true,"d":[]})");

    const Json& constant = json;
    EXPECT_EQ(constant.at("c").at("y"), 1);
    EXPECT_THROW(constant.at("e"), Json::out_of_range);
    // The library's own check, which the players' build keeps too: without it this reads past the end.
    EXPECT_THROW(constant["e"], std::logic_error);
    EXPECT_EQ(constant.value("e", 5), 5);
    EXPECT_FALSE(constant.contains(std::string_view("e")));
    EXPECT_EQ(constant.count("d"), 1);

    // Order is part of the value, as it is part of what is written.
    EXPECT_NE(ParseJson(R"({"x":1,"y":2})"), ParseJson(R"({"y":2,"x":1})"));
    EXPECT_EQ(ParseJson(R"({"x":1,"y":2})"), Json({{"x", 1}, {"y", 2}}));
}

TEST(Json, ALargeObjectIsWrittenBackByteForByteAndFindsEveryMember)
{
    constexpr int Members = 5000;
    const std::string text = Scrambled(Members);
    Json json = ParseJson(text);
    EXPECT_EQ(WriteJson(json), text);
    EXPECT_EQ(WriteJson(Json(json)), text);

    for (int member = 0; member < Members; ++member)
        ASSERT_EQ(json.find(std::to_string((member * 7919) % Members))->get<int>(), member);

    // Taking members out of the middle keeps the others in their places, and each still found.
    for (int member = 0; member < Members; member += 2)
        json.erase(std::to_string((member * 7919) % Members));
    int expected = 1;
    for (const auto& [key, value] : json.items()) {
        ASSERT_EQ(value, expected);
        ASSERT_EQ(json.at(key), expected);
        expected += 2;
    }
    EXPECT_EQ(expected, Members + 1);
}

} // namespace
} // namespace Wire
