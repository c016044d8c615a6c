/*
 * Checks the word filter, the writing of prices and the table of texts. Only the last needs a
 * running engine, with scenes whose labels are translated as they load.
 */
#include "engine/device/Files.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/utilities/Errors.h"
#include "modules/text/CurrencyCultures.h"
#include "modules/text/VNBadWordsDetector.h"
#include "modules/text/VNI18n.h"

namespace VNCore {
namespace {

TEST(BadWords, AreFoundBehindLookAlikesAndInsideOtherWords)
{
    // A 3 passes for b and a blank for a, but 4 is no look-alike of a. The capital in "Bad" gets
    // no look-alikes, so "3ad" is not found there.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"bad", "B@D", true},  {"bad", "3ad", true},  {"bad", "xbadx", true},
        {"bad", "b d", true},  {"bad", "b4d", false}, {"Bad", "bad", true},
        {"Bad", "3ad", false}, {"cat", "k@7", true},  {"cat", "(at", true}};
    for (const auto& [forbidden, word, isBad] : cases)
        EXPECT_EQ(VNBadWordsDetector({forbidden}).IsBadWord(word), isBad) << forbidden << " in " << word;

    // The parenthesis has no look-alikes and keeps its meaning, so the pattern "([a @]" has a
    // group that is never closed.
    EXPECT_THROW(VNBadWordsDetector({"(a"}).IsBadWord("a"), FormatException);
    // The default constructor reads the resource, so these two lines depend on the words in it.
    // Here 5 and 1 stand in for s and i.
    EXPECT_TRUE(VNBadWordsDetector().IsBadWord("5tup1d"));
    EXPECT_FALSE(VNBadWordsDetector().IsBadWord("Alex Rivers"));
}

TEST(Prices, AreWrittenInDollarsWithCents)
{
    EXPECT_EQ(CurrencyCultures::GetPriceString(0), "$0.00");
    EXPECT_EQ(CurrencyCultures::GetPriceString(1234), "$1,234.00");
}

class StringTable : public EngineTest {
protected:
    // Points the app's data path at the test's own folder, so that the test can decide whether the
    // file of texts is there.
    StringTable() { options.settings["app"]["dataPath"] = options.dataFolder.string(); }
};

TEST_F(StringTable, TranslatesLabelsAndAnswersKeysWhileItHasNoFile)
{
    EXPECT_EQ(VNI18n::GetText("hello"), "hello");
    // The table exists but found no file, so the label keeps its key.
    Await(Scenes::Load("StringTableFixture"));
    EXPECT_EQ(TextOf("greeting"), "hello");

    Files::Write(options.dataFolder / "StreamingAssets/Strings/pt/Strings.json", R"({"hello": "olá", "count": 3})");
    // The file is read only when the table awakes, so the scene has to be loaded again after the
    // file is written.
    Await(Scenes::Load("StringTableFixture"));
    EXPECT_EQ(TextOf("greeting"), "olá");
    // The sign is translated through its text property and not as a label, and its text is a
    // number in the file.
    EXPECT_EQ(Scenes::Main().FindChild("sign").Property("text").toString(), "3");
}

} // namespace
} // namespace VNCore
