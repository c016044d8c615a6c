#include "engine/device/Files.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/logging/Faults.h"
#include "framework/logging/LogConfig.h"
#include "framework/logging/LogManagement.h"
#include "framework/logging/StackTraceSanitizer.h"
#include "framework/text/Dates.h"
#include "framework/threading/MainThread.h"
#include "framework/utilities/Extensions.h"
#include "platform/StandIns.h"
#include "tests/harness/server/ServerHarness.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <sstream>
#include <thread>

namespace VNCore {
namespace {

using namespace testing;
using Logging = EngineTest;

// Placeholder 0 stands for the time and 1 for the source. The level is shown by the colour that
// wraps the line.
TEST_F(Logging, ALineFollowsTheTemplateAndTheColours)
{
    LogRecord record{.Source = "VNApp", .Message = "Ready {1}", .Level = LogLevel::Warning};
    record.Time = ParseIsoDate("2020-01-02T14:05:09.123Z").value();
    // The default clock has twelve hours, so 14:05 is shown as 02:05. The braces in the message
    // come through as text and are not filled in as a placeholder.
    EXPECT_EQ(record.ToString(), "<color=#ffa500>[02:05:09.123] [VNApp]: Ready {1}</color>\n");

    // The setters answer false for what they refuse: here a template of "{2}" alone, and four
    // colours where the five levels need five.
    EXPECT_FALSE(LogConfig::SetTemplate("{2}"));
    EXPECT_FALSE(LogConfig::SetNewLogColors({"a", "b", "c", "d"}));
    LogConfig::SetTemplate("{1}|{0}");
    LogConfig::SetDateFormat("HH");
    // Colours are given from critical down to verbose, so an error takes the second name.
    LogConfig::SetNewLogColors({"critical", "error", "warning", "info", "verbose"});
    record.Level = LogLevel::Error;
    EXPECT_EQ(record.ToString(), "<color=error>VNApp|14</color>\n");
    EXPECT_TRUE(LogConfig::SetNewLogColors("c", "e", "w", "i", "v"));
    // The stored array runs the other way, from verbose up to critical, so the arguments c, e, w,
    // i, v end up reversed.
    EXPECT_EQ(LogConfig::Get().logColors, (std::array<std::string, 5>{"v", "i", "w", "e", "c"}));
}

// The filters act when the history is read, not when a record is logged, so widening them brings
// back records that were hidden before.
TEST_F(Logging, FiltersHideRecordsWithoutLosingThem)
{
    VNDebug::LogInfo("plain");
    VNDebug::LogInfo("game", "", SourceTypes::Game);
    VNDebug::Log("chatter", "", SourceTypes::Game);

    // The level hides "chatter", which is verbose, and the source filter hides "plain", whose type
    // is undefined. That leaves one record of the three.
    LogConfig::SetLevelOfLog(LogLevel::Info);
    LogConfig::SetSourceTypeFilter({SourceTypes::Ads, SourceTypes::Game});
    EXPECT_THAT(VNDebug::GetLogHistory(10), ElementsAre(HasSubstr("game")));
    // An empty list of source types lets nothing through. It takes the type All to show
    // everything.
    LogConfig::CleanSrcTypeFilter();
    EXPECT_EQ(LogManagement::GetLogHistoryCount(), 0);
    LogConfig::AddSrcTypeToSourceTypeFilter({SourceTypes::All});
    LogConfig::SetLevelOfLog(LogLevel::Verbose);
    // Asking for two returns the newest two of the three, oldest first, so "plain" is left out by
    // the count and not by a filter.
    EXPECT_THAT(VNDebug::GetLogHistory(2), ElementsAre(HasSubstr("game"), HasSubstr("chatter")));
}

// A list given whole is stored as it is, with its duplicates and with All beside other types.
// Types given one by one are merged: a type already present is not added again, and All replaces
// the whole list.
TEST(LogConfig, TheSourceFilterIsTheListGivenUnlessTypesAreGivenOneByOne)
{
    using enum SourceTypes;
    const auto filter = [] { return LogConfig::Get().SrcTypesFilter; };
    LogConfig::SetSourceTypeFilter(std::vector{Game, All, Game});
    EXPECT_EQ(filter(), (std::vector{Game, All, Game}));
    // One occurrence goes for each type named: from Game, All, Game the first Game and All are
    // taken out, the second Game stays, and Ads, which is not there, is ignored.
    LogConfig::RemoveSrcTypeToSourceTypeFilter({Game, All, Ads});
    EXPECT_EQ(filter(), std::vector{Game});
    LogConfig::AddSrcTypeToSourceTypeFilter({Game, Build});
    EXPECT_EQ(filter(), (std::vector{Game, Build}));
    LogConfig::AddSrcTypeToSourceTypeFilter({Ads, All});
    EXPECT_EQ(filter(), std::vector{All});

    // Types passed as separate arguments follow the rule for adding one by one, so Ads with All
    // leaves All alone.
    LogConfig::SetSourceTypeFilter(Ads, Game);
    EXPECT_EQ(filter(), (std::vector{Ads, Game}));
    LogConfig::SetSourceTypeFilter(Ads, All);
    EXPECT_EQ(filter(), std::vector{All});
}

// A record is echoed to the engine's log with the prefix VNLogs, while the history also listens to
// that log. An echo taken back in would appear in the history a second time.
TEST_F(Logging, TheEnginesMessagesAreCapturedButNotOurEchoes)
{
    VNDebug::LogInfo("first");
    VNDebug::LogInfo("second");
    Log::Warning("foreign");
    // Exactly three records: the two of our own, without their echoes, and the engine's warning,
    // which gets the source External and the colour of a warning.
    EXPECT_THAT(VNDebug::GetLogHistory(10),
                ElementsAre(_, _, AllOf(HasSubstr("#ffa500"), HasSubstr("[External]: foreign"))));
    EXPECT_EQ(CountLogged("VNLogs:second"), 1);
}

// Two threads log 600 records each, 1200 together, so the oldest 200 have to give way to the limit
// of 1000.
TEST_F(Logging, ThreadsShareTheLastThousandRecords)
{
    const auto chatter = [] {
        for (int i = 0; i < 600; ++i)
            VNDebug::Log("chatter");
    };
    std::jthread first(chatter), second(chatter);
    // The result is dropped on purpose: the call is here to read the history while both threads
    // may still be writing to it.
    VNDebug::GetLogHistory(1000);
    // Both writers must have finished before the size is checked. Asking for 5000 then shows that
    // the limit lies in the history and not in the count asked for.
    first.join();
    second.join();
    EXPECT_EQ(VNDebug::GetLogHistory(5000).size(), 1000u);
}

// The handler is registered twice, and the second call must change nothing. Were it added twice,
// one error would strike its fault twice and a count line would follow the report.
TEST_F(Logging, EachErrorReachesTheCrashReporterOnceWithoutTheLoggingFrames)
{
    Platform::InstallStandIns();
    VNDebug::RegisterLogHandler();
    VNDebug::RegisterLogHandler();
    VNDebug::LogWarning("harmless");
    VNDebug::LogError("broken");

    // The whole file is parsed as one JSON value, so it must hold a single entry: the warning
    // files nothing and the error files one report.
    const Json report = ParseJson(Files::Read(options.dataFolder / "crashes.jsonl", 64 << 20).value()).value();
    EXPECT_EQ(report["message"], "VNLogs:broken");
    // The test lies in an anonymous namespace, so only the full symbol table names it.
    EXPECT_THAT(
        report["stack"].get<std::string>(),
        StartsWith("VNCore.Logging_EachErrorReachesTheCrashReporterOnceWithoutTheLoggingFrames_Test:TestBody\n"));

    // Nothing reads at a pipe, so a report that waited for a reader would never end.
    const auto journal = options.dataFolder / "crashes.jsonl";
    // The journal has to go first, since mkfifo fails on a path that exists.
    std::filesystem::remove(journal);
    ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
    // The words differ from those of the first error, so this is a new fault and files a report. A
    // repeat of "broken" would only add a count line.
    VNDebug::LogError("broken again");
    // The pipe is set aside under another name and a fresh journal takes its place, which then
    // holds the new report alone.
    EXPECT_TRUE(std::filesystem::is_fifo(journal.string() + ".damaged"));
    EXPECT_EQ(ParseJson(Files::Read(journal, 1 << 20).value()).value()["message"], "VNLogs:broken again");
}

/// The lines of crashes.jsonl: the reports, and the highest count told for each fault.
struct Journal {
    std::vector<Json> reports;
    // A fault that struck once has no entry here, because counts are told from two upwards.
    std::map<std::string, std::int64_t> counts;
};

// Tells the two kinds of line apart by the field "message", which reports carry and count lines
// lack.
Journal ReadJournal(const std::filesystem::path& dataFolder)
{
    Journal journal;
    std::istringstream lines(Files::Read(dataFolder / "crashes.jsonl", 64 << 20).value());
    for (std::string line; std::getline(lines, line);) {
        const Json entry = ParseJson(line).value();
        // Counts are told at 2, 4, 8 and so on, and once more at the end of the run, so a fault
        // may have several lines, of which the highest is kept.
        if (entry.contains("message"))
            journal.reports.push_back(entry);
        else
            journal.counts[entry["fault"]] =
                std::max(journal.counts[entry["fault"]], entry["count"].get<std::int64_t>());
    }
    return journal;
}

// Messages that differ only in numbers, ids, quoted text or long names must fall into one fault,
// and the count of that fault must be exact once the run has stopped.
TEST_F(Logging, AFaultFilesOneReportWhateverIdsAndNamesItsMessagesCarryAndCountsHowOftenItStruck)
{
    Platform::InstallStandIns();
    VNDebug::RegisterLogHandler();
    // Logging through one lambda gives the messages the same stack, so that only their wording can
    // tell the faults apart.
    const auto logAt = [](const std::string& message) { VNDebug::LogError(message); };
    // Far longer than a message may be, so the fault has to come out the same from texts that were
    // cut, even where the second name ends in another letter.
    const std::string longName(64 << 10, 'x');
    // Each a fault, in the messages of its times.
    const std::vector<std::vector<std::string>> faults{
        {"Error on request: retrying. 503", "Error on request: retrying. 500"},
        {"Screen: s1 does not exist in the current configuration",
         "Screen: s152 does not exist in the current configuration"},
        {"The row 17 of the table PawnShopTimersDAO in the database ClientPersistence cannot be read and is passed "
         "over: [json.exception.type_error.302] type must be number, but is string",
         "The row 3f2a9c1e-4b5d-11ee-8c90-0242ac120002 of the table PawnShopTimersDAO in the database "
         "ClientPersistence cannot be read and is passed over: [json.exception.type_error.302] type must be number, "
         "but is string"},
        {"The database VNDatabase.db is damaged (file is not a database): it is kept as VNDatabase.db.damaged, and a "
         "new one is started",
         "The database VNDatabase.db is damaged (file is not a database): it is kept as VNDatabase.db.damaged-2, and "
         "a new one is started",
         "The database VNDatabase.db is damaged (file is not a database): it is kept as VNDatabase.db.damaged-3, and "
         "a new one is started"},
        {"Ad not available for placement " + longName + " on Vungle",
         "Ad not available for placement " + longName + "y on Vungle"},
        {"The stored object \"a b\" cannot be read", "The stored object 'c' cannot be read"},
        // Another form of the same words.
        {"Error on request: giving up. 503"},
    };
    // Three rounds over the messages: a fault with two wordings strikes 6 times, the one with
    // three wordings 9 times, and the last, with one, 3 times.
    for (int time = 0; time < 3; ++time) {
        for (const auto& messages : faults) {
            for (const std::string& message : messages)
                logAt(message);
        }
    }
    // The same text logged from another place is another fault.
    VNDebug::LogError("Error on request: retrying. 503");
    // Ending the run hands on the counts that have not doubled since they were last told. A fault
    // struck 9 times was told at 8, and the 9 is written only now.
    Stop();

    const Journal journal = ReadJournal(options.dataFolder);
    // One report for each fault of the table, and one for the message logged outside the lambda.
    ASSERT_EQ(journal.reports.size(), faults.size() + 1);
    for (std::size_t index = 0; index < faults.size(); ++index) {
        // Reports stand in the order in which the faults first struck, which is the order of the
        // table, and each carries the first wording of its fault.
        const Json& report = journal.reports[index];
        EXPECT_EQ(report["message"], Log::Shown("VNLogs:" + faults[index][0]));
        EXPECT_EQ(journal.counts.contains(report["fault"]) ? journal.counts.at(report["fault"]) : 1,
                  3 * std::ssize(faults[index]))
            << faults[index][0];
    }
    // The last report is that of the message logged from the test body, which struck once and so
    // has no count line.
    EXPECT_FALSE(journal.counts.contains(journal.reports.back()["fault"]));
    // Every time stays in the log.
    EXPECT_EQ(CountLogged("retrying. 503"), 4);
}

/// Plain words of letters alone, so that each message is a fault of its own.
std::string PlainWord(int number)
{
    // Appends the number in base 26, lowest digit first, with a for 0: 1 gives "faultb", 26 gives
    // "faultab" and 0 gives "fault". The last letter is never an a, so no two numbers share a
    // word. Digits would not do, as the form of a message drops them and the faults would become
    // one.
    std::string word = "fault";
    for (; number > 0; number /= 26)
        word += char('a' + number % 26);
    return word;
}

// The first 4096 faults are remembered one by one. Fault number 4096, counted from zero, opens the
// shared report, and later new faults are counted there.
TEST_F(Logging, PastTheBoundOnFaultsOneReportCountsEveryNewFaultAndTheOthersGoOnCounting)
{
    Platform::InstallStandIns();
    VNDebug::RegisterLogHandler();
    const auto logAt = [](const std::string& message) { VNDebug::LogError(message); };
    constexpr int Bound = 4096;
    for (int fault = 0; fault < Bound + 100; ++fault)
        logAt("Broken " + PlainWord(fault));
    for (int time = 0; time < 10; ++time) {
        logAt("Broken " + PlainWord(0));
        // This message was logged once already, but past the bound, so it was never remembered
        // itself and goes on adding to the shared count.
        logAt("Broken " + PlainWord(Bound + 1));
    }
    // The final counts of 110 and 11 are no powers of two, so they reach the journal only when the
    // run ends.
    Stop();

    const Journal journal = ReadJournal(options.dataFolder);
    ASSERT_EQ(journal.reports.size(), Bound + 1u);
    // The last fault within the bound still has a report of its own, with its plain message.
    EXPECT_EQ(journal.reports[Bound - 1]["message"], "VNLogs:Broken " + PlainWord(Bound - 1));
    const Json& past = journal.reports.back();
    EXPECT_THAT(past["message"].get<std::string>(),
                AllOf(HasSubstr("more than 4096 faults"), EndsWith("VNLogs:Broken " + PlainWord(Bound))));
    // The 100 faults past the bound struck once each in the first loop, and one of them ten times
    // more.
    EXPECT_EQ(journal.counts.at(past["fault"]), 100 + 10);
    // A fault remembered before the bound was reached keeps its own count: once in the first loop
    // and ten times in the second.
    EXPECT_EQ(journal.counts.at(journal.reports[0]["fault"]), 11);
}

// The limit holds for the whole message and not for a single name: the warning carries its 64 KiB
// name twice.
TEST_F(Logging, OneRecordAndOneReportCarryABoundedMessageWhateverTheNamesInIt)
{
    Platform::InstallStandIns();
    VNDebug::RegisterLogHandler();
    // Sixty locations of 64 KiB names, each logged twice, as a start of the game with such an ads configuration does.
    std::vector<std::string> names;
    for (int location = 0; location < 60; ++location)
        names.push_back(std::string(64 << 10, char('a' + location % 26)) + std::to_string(location));
    const auto logAt = [](const std::string& message) { VNDebug::LogError(message); };
    for (const std::string& name : names) {
        logAt(fmt::format("Screen: {0} does not exist in the current configuration", name));
        VNDebug::LogWarning(fmt::format("Ad not available for placement {0} on Vungle. It is the placement of {0}: "
                                        "not filled",
                                        name));
    }

    std::size_t historyBytes = 0;
    for (const std::string& line : VNDebug::GetLogHistory(1000))
        historyBytes += line.size();
    std::size_t loggedBytes = 0;
    for (const Harness::LogLine& line : Logs())
        loggedBytes += line.text.size();
    const auto reported = std::filesystem::file_size(options.dataFolder / "crashes.jsonl");
    // There are 120 records, an error and a warning for each of the 60 names. The 100 bytes added
    // to each leave room for the colour tags, the time and the source.
    EXPECT_LT(historyBytes, 120 * (Log::MaxMessageBytes + 100));
    EXPECT_LT(loggedBytes, 120 * (Log::MaxMessageBytes + 100));
    // The 60 errors are one fault, so the journal holds one report and the count lines for 2, 4,
    // 8, 16 and 32. The run has not stopped yet, so the 60 itself is not told.
    EXPECT_LT(reported, 16u << 10);
    EXPECT_EQ(ReadJournal(options.dataFolder).reports.size(), 1u);

    // The cut keeps the beginning and the end, where the cause stands, and says how much is left out.
    const std::string shown = VNDebug::GetLogHistory(1).back();
    // The newest record is the warning of location 59. As 59 % 26 is 7, its name is made of the
    // letter h and ends in 59.
    EXPECT_THAT(shown, AllOf(HasSubstr("Ad not available for placement hhhh"), ContainsRegex("…[0-9]+ bytes left out…"),
                             HasSubstr("h59: not filled")));
    // Between characters, never inside one.
    std::string accented;
    for (int character = 0; character < 2000; ++character)
        accented += "é";
    // The letter takes two bytes in UTF-8, so the x in front shifts every character by one byte,
    // and a cut at a fixed byte offset would split a character in one of the two texts.
    for (const std::string& text : {accented, "x" + accented}) {
        const std::string cut = Log::Bounded(text);
        EXPECT_LE(cut.size(), Log::MaxMessageBytes);
        // Decoding replaces a broken sequence by the replacement character, so a text cut inside a
        // character would not survive the round trip unchanged.
        EXPECT_EQ(QString::fromUtf8(cut).toStdString(), cut);
    }
}

// The path of the data folder is removed from the log, the history and the crash report alike.
TEST_F(Logging, StoredFilesAreNamedWithinTheDataFolderInEveryRecordAndReport)
{
    Platform::InstallStandIns();
    VNDebug::RegisterLogHandler();
    const std::string folder = options.dataFolder.string();
    VNDebug::LogError(fmt::format("The database {}/VNDatabase.db is damaged", folder));
    const std::string shown = "The database VNDatabase.db is damaged";
    EXPECT_EQ(CountLogged(shown), 1);
    EXPECT_THAT(VNDebug::GetLogHistory(1), ElementsAre(HasSubstr(shown)));
    const Json report = ParseJson(Files::Read(options.dataFolder / "crashes.jsonl", 64 << 20).value()).value();
    EXPECT_EQ(report["message"], "VNLogs:" + shown);

    // Building a string from a null pointer is undefined, so the test stops here where HOME is not
    // set.
    ASSERT_NE(std::getenv("HOME"), nullptr);
    const std::string home = std::getenv("HOME");
    // Each message is paired with the form it must be shown in: a path inside the data folder
    // becomes relative to it, the folder on its own becomes the words "the data folder", and the
    // home folder becomes a tilde. A match must be a whole path, so a folder whose name merely
    // continues with a 2 is left alone.
    const std::vector<std::pair<std::string, std::string>> messages{
        {"\"" + folder + "/saves/a b.sav\" and " + folder + "/x", "\"saves/a b.sav\" and x"},
        {"Cannot keep data in " + folder + ": read-only", "Cannot keep data in the data folder: read-only"},
        // Other folders whose names begin or hold the same text.
        {folder + "2/x " + folder + ".old " + "/mnt" + folder + "/x",
         folder + "2/x " + folder + ".old /mnt" + folder + "/x"},
        {"--config " + home + "/settings.json", "--config ~/settings.json"},
        {"no path at all", "no path at all"},
    };
    for (const auto& [message, expected] : messages)
        EXPECT_EQ(Log::Shown(message), expected);
}

// What lies above the last logging frame goes as well, whether or not it is known as a logging
// frame, as the bare library offset in the second stack shows.
TEST(StackTraceSanitizer, CutsAfterTheLastLoggingFrame)
{
    using StackTraceSanitizer::ClearStack;
    EXPECT_EQ(ClearStack("Engine.Log:Write\nVNCore.VNDebug:LogError\nVNCore.Extensions:LogError\nA:B\n"), "A:B\n");
    EXPECT_EQ(ClearStack("Engine.Log:Write.lambda\nEngine.Log:Write\nEngine:LogQtMessage\nlibQt6Core.so.6+0x1\n"
                         "QMessageLogger:critical\nA:B\n"),
              "A:B\n");
    // A stack without a logging frame, or with nothing after it, comes back whole, so that a
    // report is not left without a stack.
    for (const char* whole : {"", "A:B\nC:D\n", "A:B\nVNCore.VNDebug:LogError"})
        EXPECT_EQ(ClearStack(whole), whole);
}

TEST(StackTraceSanitizer, NamesAFrameAfterItsFunctionAlone)
{
    // Pairs a mangled symbol with the frame it must give: dots between namespaces and classes, a
    // colon before the function, and no arguments, return type or anonymous namespace. A return
    // type can surround the name, as with a function that returns a pointer to a function, so the
    // name cannot simply be read from the front of the demangled text. A symbol that is not
    // mangled stays as it is.
    const std::vector<std::pair<std::string, std::string>> names{
        {"_ZN6VNCore13SqlConnection8SetAsideERKSt9exception", "VNCore.SqlConnection:SetAside"},
        {"_ZN6Zarvex14CharacterModel20GetSelectedCharacterB5cxx11Ev", "Zarvex.CharacterModel:GetSelectedCharacter"},
        // A template's arguments and its return type.
        {"_ZN6VNCore10VNDatabase6SelectINS_11VNUserPrefsEZNS0_8GetTableIS2_EESt6vectorIT_SaIS5_EEvEUlRKNS_5TableEE_"
         "EES7_T0_",
         "VNCore.VNDatabase:Select"},
        {"_ZNK6Engine3Log6WriterILNS_7LogKindE2EEclESt17basic_string_viewIcSt11char_traitsIcEE",
         "Engine.Log.Writer:operator()"},
        {"_ZN3FoolsEi", "Foo:operator<<"},
        {"_ZN3Foo3barIiEEPFvvEv", "Foo:bar"},
        {"_ZN6Engine12_GLOBAL__N_112LogQtMessageE9QtMsgTypeRK18QMessageLogContextRK7QString", "Engine:LogQtMessage"},
        // Clones, and the parts of a coroutine.
        {"_ZN3Foo3BarEv.cold", "Foo:Bar"},
        {"_ZN3Foo3BarEi.constprop.0", "Foo:Bar"},
        {"_ZN6Zarvex22PerseveringRequestTask3RunESt8functionIFN6Engine4TaskIvEEvEEi.resume",
         "Zarvex.PerseveringRequestTask:Run"},
        {"_ZN6Zarvex22PerseveringRequestTask3RunESt8functionIFN6Engine4TaskIvEEvEEi.destroy",
         "Zarvex.PerseveringRequestTask:Run"},
        // Lambdas, with local and with shared names, one in another, and the function that stands in for one.
        {"_ZZN3Foo3BarEvENK3$_0clEv", "Foo:Bar.lambda"},
        {"_ZZNK3Foo3BarEvENKUlvE0_clEv", "Foo:Bar.lambda"},
        {"_ZZZN3Foo3BarEvENK3$_0clEvENKUliE_clEi", "Foo:Bar.lambda.lambda"},
        {"_ZZN3Foo3BarEvEN3$_08__invokeEv", "Foo:Bar.lambda"},
        // A lambda's copy and its end; a lambda in a class.
        {"_ZZN3Foo3BarEvENUlvE_D2Ev", "Foo:Bar.lambda"},
        {"_ZN8QVariant7PrivateUt_C2Ev", "QVariant.Private.unnamed:unnamed"},
        // The arguments of an operator's template, and a trailing requires-clause.
        {"_ZNK5QListIdEneIdEENSt9enable_ifIXsr3stdE13conjunction_vISt11disjunctionIJSt10is_base_ofIS0_T_EN11QTypeTraits"
         "18has_operator_equalIS5_EEEEEEbE4typeERKS0_",
         "QList:operator!="},
        // A wrapper of a callback, whose code is inlined into it, is named after the callback: a lambda that guards
        // another, the standard library's function and a lambda that continues a task, through the lambdas they wrap.
        {"_ZZNK6Engine5Owner5GuardIZN6VNCore3Ads9Mediation7Loading8AdLoader7Attempt12TryPrepareAdEmEUlvE_EEDaT_"
         "ENUlTpTyDp"
         "OT_E_clIJEEEDaSC_Qsr3stdE14is_invocable_vIRS9_DpTL0__E",
         "VNCore.Ads.Mediation.Loading.AdLoader.Attempt:TryPrepareAd.lambda"},
        {"_ZNSt17_Function_handlerIFvvEZN6VNCore3Ads8Networks6Vungle13VungleWrapperC1ENS2_22LocationPlacementIdMapENS2_"
         "9NetworkIdENS2_6AdTypeERNS1_18IKestrelEventProxyEE3$_1E9_M_invokeERKSt9_Any_data",
         "VNCore.Ads.Networks.Vungle.VungleWrapper:VungleWrapper.lambda"},
        {"_ZZNK6Engine4TaskISt8optionalIN6Zarvex15CurrencyAmountsEEE8ContinueIZNKS5_4ThenIZZNS2_"
         "22PerseveringRequestTask"
         "5FetchIPFS5_vEEEDTclfL3p_EET_iENKUlvE_clEvEUlvE_EENS0_IvEESD_EUlRKS5_E_EESG_SD_ENUlvE_clEv",
         "Zarvex.PerseveringRequestTask:Fetch.lambda.lambda"},
        // Neither demangler reads the whole of these: the signature of a lambda in a generic lambda refers to template
        // parameters that only the lambda's call has, and a conversion to a type with an ABI tag.
        {"_ZNSt17_Function_handlerIFvRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEZZN6VNCore3Ads8Networks6"
         "Vungle13VungleWrapperC1ENSA_22LocationPlacementIdMapENSA_9NetworkIdENSA_6AdTypeERNS9_"
         "18IKestrelEventProxyEENK3$"
         "_0clIN6Engine5EventIJS7_EEEMSD_FvS7_EEEDaRT_T0_EUlS7_DpRKT_E_E9_M_invokeERKSt9_Any_dataS7_",
         "VNCore.Ads.Networks.Vungle.VungleWrapper:VungleWrapper.lambda.lambda"},
        {"_ZNKSt10filesystem7__cxx114pathcvNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEv",
         "std.filesystem.__cxx11.path:operator_conversion"},
        {"sqlite3_step", "sqlite3_step"},
    };
    for (const auto& [symbol, name] : names)
        EXPECT_EQ(StackTraceSanitizer::FrameName(symbol), name) << symbol;
}

// The form of a message decides which errors count as one fault: too little removed files a report
// for each id, too much merges different errors.
TEST(Faults, AMessageKeepsItsWordsAndLosesItsNumbersAndNames)
{
    // Numbers, quoted text, paths, and names that mix in digits, capitals, underscores or hyphens
    // become an ellipsis. An apostrophe inside or after a word opens no quotation. A word of 64
    // letters stays, one of 65 goes.
    const std::vector<std::pair<std::string, std::string>> forms{
        {"Error on request: retrying. 503", "Error on request: retrying. …"},
        {"at 12:05:09.123 (0x7f3a), -5 of 1,234", "at … (…), … of …,…"},
        {"Screen: s152 does not exist", "Screen: … does not exist"},
        {"kept as VNDatabase.db.damaged-2, and a new one", "kept as …, and a new one"},
        {"PawnShopTimersDAO defaultScreen System.Int32 read_only non-existent ~/x http://127.0.0.1:2566/a 3f2a9c1e",
         "… … … … … … … …"},
        {"The object \"a b\" can't be read by the players' build, nor 'c'",
         "The object … can't be read by the players' build, nor …"},
        // A name that reads as a word stays, as does every word of a language.
        {"The row b of the table Score on Vungle não", "The row b of the table Score on Vungle não"},
        {std::string(65, 'x') + " and " + std::string(64, 'x'), "… and " + std::string(64, 'x')},
    };
    for (const auto& [message, form] : forms)
        EXPECT_EQ(Faults::MessageForm(message), form) << message;
    // Punctuation is kept as it is, so a long run of it would grow the form without end. It is cut
    // at the limit instead.
    EXPECT_EQ(Faults::MessageForm(std::string(10000, '(')).size(), Faults::MaxFormBytes);
    // A fault is made of the form of the message and the stack: another number leaves it the same,
    // another frame changes it.
    EXPECT_EQ(Faults::FaultOf("retrying. 503", "A:B\n"), Faults::FaultOf("retrying. 500", "A:B\n"));
    EXPECT_NE(Faults::FaultOf("retrying. 503", "A:B\n"), Faults::FaultOf("retrying. 503", "A:C\n"));
    // Even an empty message with an empty stack gives a full key of 16 hexadecimal digits.
    EXPECT_THAT(Faults::FaultOf("", ""), MatchesRegex("[0-9a-f]{16}"));
}

TEST(StackTraceSanitizer, AFunctionWithoutASymbolIsOneFrameWhicheverOfItsCallsTheFrameIsAt)
{
    // The frames of the file, as each call of the callback sees them.
    static std::vector<std::string> frames;
    // Captures nothing, since only such a lambda converts to the plain function pointer that the
    // library calls. The frames are therefore collected in a static vector.
    const auto capture = [] {
        for (const QString& line : QString::fromStdString(CaptureStack()).split('\n'))
            if (line.startsWith("unnamed_frames"))
                frames.push_back(line.toStdString());
    };
    void* const file = dlopen(UNNAMED_FRAMES, RTLD_NOW);
    ASSERT_NE(file, nullptr) << dlerror();
    using Caller = void (*)(void (*)());
    const auto unnamed = reinterpret_cast<Caller (*)(int)>(dlsym(file, "UnnamedFunction"));
    // The static vector outlives the test, so frames of an earlier repetition have to be dropped.
    frames.clear();
    // The first function calls back from two places and the second from one, which makes the three
    // frames checked below.
    unnamed(0)(capture);
    unnamed(1)(capture);
    dlclose(file);

    ASSERT_EQ(frames.size(), 3u);
    // A frame without a symbol is named by its file and an offset. The offset has to be that of
    // the function and not of the call, or the two calls of one function would give two stacks and
    // so two faults.
    EXPECT_THAT(frames[0], MatchesRegex(R"(unnamed_frames\.so\+0x[0-9a-f]+)"));
    EXPECT_EQ(frames[0], frames[1]) << "Two calls of one function";
    EXPECT_NE(frames[0], frames[2]) << "Two functions";
}

struct RemoteLog : HarnessTest<ServerHarness> {
    // One chained assignment gives the server and the settings of the game the same token, so the
    // two cannot drift apart.
    RemoteLog() { options.settings["log"]["intakeToken"] = serverOptions.logToken = "pub123"; }
};

// Of three records one arrives: "early" was logged before the switch and is not sent afterwards,
// and "own" is of the type Logs, which stays out even while sending is on.
TEST_F(RemoteLog, RecordsReachTheIntakeOnlyWhileItIsSwitchedOn)
{
    VNDebug::LogInfo("early");
    LogConfig::SetShouldSendLogToRemote(true);
    VNDebug::LogInfo("own", "", SourceTypes::Logs);
    VNDebug::LogWarning("Ready", "Lobby", SourceTypes::Game);
    StepFor(0.2);

    const auto requests = GetServer().Requests("/v1/input/pub123");
    ASSERT_EQ(requests.size(), 1u);
    // The level goes into the status, while the source type and the source stand in brackets
    // before the message.
    EXPECT_THAT(requests[0].body, MatchesRegex(R"(\{"ddsource":"VNLogs","host":".{36}","service":"com.+",)"
                                               R"("status":"Warning","message":"\[Game\]\[Lobby\] Ready"\})"));
    EXPECT_EQ(CountLogged("Response Code"), 0);
}

// Records logged on another thread while no dispatcher exists must be kept until the main thread
// can post them.
TEST_F(RemoteLog, RecordsOfOtherThreadsArePostedBeforeThereIsADispatcher)
{
    LogConfig::SetShouldSendLogToRemote(true);
    // Guards the premise: with a dispatcher already there, the test would pass without trying the
    // case it is for.
    ASSERT_FALSE(KestrelMainThreadDispatcher::Exists());
    std::jthread([] {
        for (const char* message : {"one", "two", "three"})
            VNDebug::LogInfo(message);
    }).join();
    StepFor(0.2);

    std::vector<std::string> bodies;
    for (const auto& request : GetServer().Requests("/v1/input/pub123"))
        bodies.push_back(request.body);
    // The order of arrival is left open, as the three posts are separate requests.
    EXPECT_THAT(bodies, UnorderedElementsAre(HasSubstr("] one"), HasSubstr("] two"), HasSubstr("] three")));
}

// A refusal must not feed itself: were the record about it sent to the intake too, it would be
// refused in turn and logged again.
TEST_F(RemoteLog, ARefusalIsLoggedOnceWithoutTheTokenAndAnOutageNotAtAll)
{
    LogConfig::SetShouldSendLogToRemote(true);
    // The body repeats the request path with the token in it, to show that the token is masked in
    // the answer as well when it is logged.
    GetServer().Inject({.path = "/v1/input", .status = 403, .body = "no /v1/input/pub123"});
    VNDebug::LogInfo("refused");
    StepFor(0.2);
    EXPECT_EQ(GetServer().Requests("/v1/input").size(), 1u);

    StopServer();
    VNDebug::LogInfo("lost");
    StepFor(0.2);
    // The count is still one after the second message, so the failed connection added no record of
    // its own.
    EXPECT_EQ(CountLogged("Response Code"), 1);
    ExpectLogged("Response Code: Forbidden Response: no /v1/input/***");
}

} // namespace
} // namespace VNCore
