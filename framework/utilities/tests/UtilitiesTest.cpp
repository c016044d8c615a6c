/*
 * Checks the small helpers: the ring buffer, the weighted picker, paths, promises, logging, text
 * functions, closeness of numbers and the copying of shipped files. The file tests start the
 * engine, because a restore finishes at the end of a frame and has to be awaited; the others call
 * the helpers directly. Random picks are judged by a repeated seed or by their share with a
 * tolerance, and failures by the exception type.
 */
#include "engine/device/Files.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/logging/LogManagement.h"
#include "framework/utilities/CircularBuffer.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/MathExtensions.h"
#include "framework/utilities/UntypedWeightedRandom.h"
#include "framework/utilities/Utils.h"

namespace VNCore {
namespace {

using namespace testing;

// Needs nothing but a range of characters, so a buffer and an interval of it can both be compared
// as a string, which shows content and order at once.
std::string Joined(const auto& letters)
{
    std::string text;
    std::ranges::copy(letters, std::back_inserter(text));
    return text;
}

TEST(CircularBuffer, KeepsTheNewestAndReadsOldestFirst)
{
    // Five letters go into three places: 'd' overwrites 'a' and 'e' overwrites 'b', which leaves
    // 'c' as the oldest.
    CircularBuffer<char> buffer(3);
    for (const char letter : std::string("abcde"))
        buffer.Add(letter);
    EXPECT_EQ(Joined(buffer), "cde");
    // Positions count from the oldest element and the end is exclusive, so 1 to 3 takes the second
    // and third of "cde".
    EXPECT_EQ(Joined(buffer.GetInterval(1, 3)), "de");
    // A negative start, an end beyond the three elements and a start after the end are all
    // refused.
    for (const auto& [start, end] : {std::pair(-1, 1), {0, 4}, {2, 1}})
        EXPECT_THROW(buffer.GetInterval(start, end), ArgumentException);
    EXPECT_THROW(CircularBuffer<char>(0), ArgumentException);
}

TEST(WeightedRandom, PicksByWeightAndRepeatsWithASeed)
{
    // The total is 4, so a draw is 0 to 3. A draw of 0 picks 'a'; 1 to 3 become 0 to 2 once the
    // weight of 'a' is taken off, pass 'z' because nothing is below 0, and pick 'b'.
    const WeightedRandom<char> picker({{'a', 1}, {'z', 0}, {'b', 3}});
    const auto draw = [&] {
        // The seed goes in with the first pick alone. The other 3999 continue the generator, so
        // two equal strings show that the whole sequence repeats.
        std::string picks(1, picker.GetItem(5));
        while (picks.size() < 4000)
            picks += picker.GetItem();
        return picks;
    };
    EXPECT_EQ(draw(), draw());
    // A quarter of 4000 is 1000. The standard deviation is about 27, so a margin of 100 leaves
    // more than three of them.
    EXPECT_NEAR(std::ranges::count(draw(), 'a'), 1000, 100);
    EXPECT_THAT(draw(), Not(Contains('z')));
    // With a total of 0 the draw is 0, no weight is above it, and the loop ends in T's default.
    EXPECT_EQ(WeightedRandom<char>({{'a', 0}}).GetItem(), '\0');

    // Items may differ in type: 1.5 has no weight, so the char comes out. The weight itself must
    // be an int, which is why 0.5 fails the cast.
    EXPECT_EQ(std::any_cast<char>(UntypedWeightedRandom({{1.5, 0}, {'b', 2}}).GetItem()), 'b');
    EXPECT_THROW(UntypedWeightedRandom({{'a', 0.5}}), std::bad_any_cast);
}

TEST(WeightedRandom, WalksTheItemsThatItWasGivenWithTheTotalTheyHadThen)
{
    const auto items = std::make_shared<std::vector<std::pair<char, int>>>(
        std::initializer_list<std::pair<char, int>>{{'a', 1}, {'b', 1}});
    const WeightedRandom<char> picker(items);
    // The weights are now 0 and 1 while the picker keeps its total of 2. A draw of 0 passes 'a'
    // and picks 'b'; a draw of 1 passes both and gives '\0'.
    items->at(0).second = 0;
    items->at(1).second = 1;
    std::string picks;
    while (picks.size() < 200)
        picks += picker.GetItem();
    // The draw still runs to the first total of 2, and whatever falls past the weights picks nothing.
    EXPECT_THAT(picks, AllOf(Contains('b'), Contains('\0'), Not(Contains('a'))));
    EXPECT_THROW(WeightedRandom<char>(nullptr), ArgumentNullException);
}

TEST(Extensions, APathIsUnderADirectoryOnlyByWholeComponents)
{
    // Dots are resolved before the comparison, but "..x" is an ordinary name and climbs nowhere.
    for (const char* inside : {"/data/app/x", "/data/app/..x", "/data/other/../app/x"})
        EXPECT_TRUE(Extensions::IsUnderDirectory(inside, "/data/app/")) << inside;
    // A common beginning such as "app2" is not enough, and the directory does not count as being
    // under itself, even when written as "/data/app/x/..".
    for (const char* outside : {"/data/app2/x", "/data/app/../x", "/data/app", "/data/app/x/..", "/data"})
        EXPECT_FALSE(Extensions::IsUnderDirectory(outside, "/data/app")) << outside;
    EXPECT_EQ(Extensions::MakeRelativeTo("/data/app/a/./b", "/data/app"), "a/b");
    EXPECT_THROW(Extensions::MakeRelativeTo("/data/app2/x", "/data/app"), ArgumentException);
}

TEST(Extensions, APromiseFollowsItsTaskEvenIntoCancellation)
{
    Promise<int> resolved, rejected, cancelled;
    // The tasks are made before the promises settle, so each outcome has to travel through the
    // link.
    const Task<int> results[]{Extensions::ToPromise(resolved), Extensions::ToPromise(rejected),
                              Extensions::ToPromise(cancelled, "login")};
    resolved.Resolve(4);
    rejected.Reject(FormatException("bad"));
    cancelled.Cancel();

    EXPECT_EQ(results[0].Result(), 4);
    EXPECT_THROW(results[1].Result(), FormatException);
    EXPECT_THAT([&] { results[2].Result(); },
                Throws<VNException>(AllOf(Property(&VNException::what, StrEq("The task [login] has been cancelled")),
                                          Property(&VNException::ErrorCode, VNStatusCode::OPERATION_CANCELLED))));
}

TEST(Extensions, AnObjectLogsUnderItsTypeAndFormatsOnlyWithParameters)
{
    struct Lamp {
    } lamp;
    // Without parameters the text is left alone and keeps its doubled braces; the next call passes
    // "oil", so its {0} is filled in.
    Extensions::Log(&lamp, "{{0}} {0}");
    Extensions::LogError(&lamp, "no {0}", VNStatusCode::ERROR_OPERATION, "oil");
    Extensions::LogCritical(&lamp, "dark");
    EXPECT_THAT(LogManagement::GetLogHistory(3),
                ElementsAre(HasSubstr("[Lamp]: {{0}} {0}<"), HasSubstr("[Lamp]: Error: ERROR_OPERATION. no oil<"),
                            HasSubstr("[Lamp]:  dark<")));
    EXPECT_THROW(Extensions::Log(static_cast<Lamp*>(nullptr), "x"), ArgumentNullException);
}

TEST(Utils, TextsAndPathsAreTakenApartAndJoined)
{
    // "-last" has nothing after it, so asking for its value gives the default "x".
    const std::vector<std::string> arguments{"-level", "5", "-last"};
    const std::pair<std::string, std::string> cases[]{{Utils::MergePath("a/", "/b"), "a/b"},
                                                      {Utils::GetParentFolder("a/b/"), "a/b"},
                                                      {Utils::GetParentFolder("a"), ""},
                                                      {Utils::SnakeToCamelCase("SOME_LONG__NAME"), "someLongName"},
                                                      {Utils::GetCmdArg("-level", "x", arguments), "5"},
                                                      {Utils::GetCmdArg("-last", "x", arguments), "x"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(MathExtensions, ClosenessIsRelative)
{
    // The tolerance grows with the numbers: near 1 a gap of 0.0000009 passes and 0.000002 does
    // not, while beside 0 even 1e-30 is too far.
    EXPECT_TRUE(MathExtensions::Approximately(1.0, 1.0000009));
    EXPECT_FALSE(MathExtensions::Approximately(1.0, 1.000002));
    EXPECT_FALSE(MathExtensions::Approximately(0.0, 1e-30));
}

using ShippedFiles = EngineTest;

TEST_F(ShippedFiles, AreCopiedAndAMissingOneWritesNothing)
{
    using enum BaseFolder;
    options.settings["app"]["dataPath"] = options.dataFolder / "package";
    Start();
    Files::Write(Utils::TranslateBaseFolder(StreamingAssets) / "shipped", "new");
    Files::Write(options.dataFolder / "mine", "old");

    // The error has to come out of the awaited task, with the old content of the target still in
    // place.
    EXPECT_THROW(Await(Utils::RestoreFileFromDefault("missing", "mine", StreamingAssets)), std::runtime_error);
    EXPECT_EQ(Utils::ReadTextFile("mine"), "old");
    EXPECT_THROW(Utils::ReadCachedTextFile("missing", StreamingAssets), std::runtime_error);
    // A file left behind by the failed copy would pass for a cached one, and the next read would
    // no longer turn to the fallback folder.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "missing"));

    Await(Utils::RestoreFileFromDefault("shipped", "mine", StreamingAssets));
    EXPECT_EQ(Utils::ReadTextFile("mine"), "new");
    // The restore above wrote to "mine", so "shipped" is not cached yet and this read has to copy
    // it first.
    EXPECT_EQ(Utils::ReadCachedTextFile("shipped", StreamingAssets), "new");
}

} // namespace
} // namespace VNCore
