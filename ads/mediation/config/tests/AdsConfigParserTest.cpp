/*
 * Feeds JSON texts to the parser and checks the resulting configuration, its order and the
 * warnings logged on the way. The cases cover how values cascade, which texts are rejected, and
 * how many locations a type may keep. Expected lists are written in full and in order, so a change
 * in the parser's ordering fails as surely as a lost entry. The last cases check the built-in
 * configuration and the masking of signatures.
 */
#include "ads/mediation/config/AdsConfigParser.h"

#include "ads/mediation/config/JsonFileProviders.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/app/BuildConfig.h"

namespace VNCore {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using AdsConfigParsing = EngineTest;

// A rejected text makes value() throw, which fails the test at once, so this suits only texts that
// must parse.
AdsConfig Parse(const std::string& json)
{
    return AdsConfigParser().Parse(json).value();
}

// Keeps the map's own iteration order, which the callers compare as well as the names.
std::vector<std::string> KeysOf(const auto& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(fmt::format("{}", entry.first));
    return keys;
}

TEST_F(AdsConfigParsing, ValuesCascadeFromTheTypeOverTheNetworkToTheLocationInDocumentOrder)
{
    const AdsConfig config = Parse(R"({"ads_json": {
        "configs": {"jsonIdentifier": "v7", "interstitial": {"cutOffTimer": 7.5, "tryNext": 9,
                    "firstView": {"adLocation": "shop", "adNetwork": "z"}}},
        "networks": [
            {"name": "z", "type": ["interstitial"], "interstitialWeight": 3, "networkParams": {"appId": 12}},
            {"name": "off", "enabled": "FALSE", "type": ["interstitial"]},
            {"name": "idle", "type": ["poster"]},
            {"name": "a", "type": ["interstitial"], "interstitialBackfillPriority": 2, "interstitialTryNext": 2.5}],
        "types": {"interstitials": {
            "shop": {"networks": ["a", "idle", {"name": "z", "interstitialWeight": 8}], "ignoreCutOff": true,
                     "initialLoadPriority": 4, "timeToFirstLoad": 1, "cap": {"amount": 3, "period": 0.5}},
            "barren": {"networks": ["off"]},
            "defaultScreen": {"enabled": false, "networks": ["a"]}}}}})");

    EXPECT_EQ(config.Identifier, "v7");
    // "off" is disabled, by a string in capitals, and "idle" offers only a type that yields no
    // configuration, so neither leaves parameters behind.
    EXPECT_THAT(KeysOf(config.NetworkParameters), ElementsAre("z", "a"));
    EXPECT_EQ(config.NetworkParameters.begin()->second.Text("appId"), "12");
    ASSERT_EQ(config.MediationConfigs.size(), 1u);

    const AdTypeMediationConfig& type = *config.Find(AdType::Interstitial);
    // The text names no such time, so this is the parser's default.
    EXPECT_EQ(type.TimeToFirstAd, 30s);
    EXPECT_EQ(type.FirstView, (FirstViewConfig{"z", AdLocation("shop")}));
    // "barren" is dropped because its only network is disabled. "defaultScreen" is disabled too,
    // yet a default location must exist, so one is generated at the end.
    ASSERT_THAT(KeysOf(type.LocationsConfig), ElementsAre("shop", "defaultScreen"));

    const auto networksOf = [](const LocationMediationConfig& location) {
        std::vector<std::string> lines;
        for (const auto& [id, network] : location.NetworkFilter)
            lines.push_back(fmt::format("{} {} {} {}", id, network.Weight, network.Backfill, network.SecondsToTryNext));
        return lines;
    };
    const auto timesOf = [](const LocationMediationConfig& location) {
        return std::vector{location.CutOffInSeconds, location.TimeToFirstLoad, location.LoadCutOffTimer};
    };
    const LocationMediationConfig& shop = type.LocationsConfig.front().second;
    // The order is that of the location's own list. "a" has no weight, so 0, and its own 2.5 wins
    // over the type's 9. "z" takes weight 8 from the location over its own 3, has no backfill
    // priority, hence 1000, and inherits 9 from the type.
    EXPECT_THAT(networksOf(shop), ElementsAre("a 0 2 2.5", "z 8 1000 9"));
    // `ignoreCutOff` turns the type's 7.5 into 0, the 1 is the location's own, and 40 is a
    // default.
    EXPECT_THAT(timesOf(shop), ElementsAre(0, 1, 40));
    EXPECT_EQ(shop.InitialLoadPriority, 4);
    // The period is given in hours: 0.5 becomes 30 minutes.
    EXPECT_EQ(shop.Cap, (AdCapParameters{3, 30min}));

    const LocationMediationConfig& generated = type.LocationsConfig.back().second;
    // The disabled entry listed only "a". The generated location takes both usable networks in the
    // order of "networks", and "z" is back at its own weight of 3.
    EXPECT_THAT(networksOf(generated), ElementsAre("z 3 1000 9", "a 0 2 2.5"));
    EXPECT_THAT(timesOf(generated), ElementsAre(7.5, 10, 40));
    EXPECT_FALSE(generated.Cap);
}

TEST_F(AdsConfigParsing, AWholeNumberWrittenAnyOtherWayIsZero)
{
    // 4294967311 is 2^32 + 15, so a conversion that merely cut it to 32 bits would give 15 and not
    // 0. A quoted whole number counts as one; a fraction or an exponent does not, even when its
    // value is whole.
    const std::pair<std::string, double> cases[] = {{"15", 15}, {R"("15")", 15},   {"15.0", 0}, {"2.5", 0},
                                                    {"1e1", 0}, {"4294967311", 0}, {"[]", 0}};
    for (const auto& [written, seconds] : cases) {
        const AdsConfig config =
            Parse(R"({"networks": [{"name": "a", "type": ["native"]}], "configs": {"native": {"tryNext": )" + written +
                  "}}}");
        // Without "types" the only location is the generated default, and its network inherits the
        // type's number.
        const auto& networks = config.Find(AdType::Native)->LocationsConfig.front().second.NetworkFilter;
        EXPECT_EQ(networks.front().second.SecondsToTryNext, seconds) << written;
    }
}

TEST_F(AdsConfigParsing, ADamagedTextOrOneOfAnotherShapeIsNoConfigurationButAnEmptyOneIs)
{
    // Besides broken syntax, these have a network without a name, a location with an empty name, a
    // null where a section belongs, or no known key at all. An unknown key inside "ads_json" is
    // not rescued by a known one beside it.
    for (const char* text : {"", "[]", R"({"networks": [)", R"({"networks": [{"type": []}]})", R"({"networks": 3})",
                             R"({"networks": [{"name": "a", "type": ["native"]}], "types": {"native": {"": {}}}})",
                             R"({"a": 1})", R"({"ads_json": {"error": "no such store"}, "types": {}})",
                             R"({"ads_json": null})", R"({"ads_json": {"configs": null}})", R"({"networks": null})",
                             R"({"ads_json": {"types": null, "networks": []}})"})
        EXPECT_FALSE(AdsConfigParser().Parse(text)) << text;
    // An empty object is a valid configuration without ads, and an unknown key is tolerated beside
    // a known one.
    for (const char* text : {"{ }", R"({"ads_json": {}})", R"({"ads_json": {"networks": [], "extra": 1}})"})
        EXPECT_TRUE(Parse(text).MediationConfigs.empty()) << text;
}

TEST_F(AdsConfigParsing, NoTypeHasMoreLocationsThanAnyGameNeedsAndTheRestAreCountedOnce)
{
    // Each set starts with a disabled location, which must not use up one of the 256 places.
    const auto locations = [](int count) {
        Json each = {{"off", {{"enabled", false}, {"networks", {"a"}}}}};
        for (int location = 0; location < count; ++location)
            each[fmt::format("l{}", location)] = {{"networks", {"a"}}};
        return each;
    };
    const AdsConfig config =
        Parse(ToText({{"networks", {{{"name", "a"}, {"type", {"interstitial", "incentivizedInterstitial"}}}}},
                      {"types", {{"interstitials", locations(256)}, {"incentivizedInterstitial", locations(1000)}}}}));

    // The names are in the order of insertion; sorted keys would put "l10" before "l2".
    std::vector<std::string> first;
    for (int location = 0; location < 256; ++location)
        first.push_back(fmt::format("l{}", location));
    // The default comes on top of the bound, so each type ends with 257 locations.
    first.emplace_back("defaultScreen");
    for (const AdType type : {AdType::Interstitial, AdType::Rewarded})
        EXPECT_EQ(KeysOf(config.Find(type)->LocationsConfig), first);
    // The type with exactly 256 locations logs nothing; the one with 1000 logs a single line for
    // the 1000 - 256 = 744 left out.
    EXPECT_EQ(CountLogged("more"), 1);
    EXPECT_EQ(CountLogged("The ads configuration names 744 more incentivizedInterstitial locations than the 256 used"),
              1);
}

TEST_F(AdsConfigParsing, TheBoundNeverLeavesOutTheGamesLocationsOrTheDefaultAndCountsOnlyLocationsWithNetworks)
{
    const AdLocation hurry("PawnShopHurryTimer");
    const Json served = {{"networks", {"a"}}};
    // No network has this name, so the location is dropped before the bound is applied and takes
    // no place.
    const Json barren = {{"networks", {"nobody"}}};
    const Json ownDefault = {{"networks", {"a"}}, {"initialLoadPriority", 7}};
    using Locations = std::vector<std::pair<std::string, Json>>;
    const auto madeUp = [](int from, int to, const Json& location) {
        Locations made;
        for (int at = from; at < to; ++at)
            made.emplace_back(fmt::format("m{}", at), location);
        return made;
    };
    const auto join = [](std::initializer_list<Locations> parts) {
        Locations all;
        for (const Locations& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* what;
        Locations locations;
        /// Of the made-up locations with networks, the first ones kept and how many are left out.
        int keptMadeUp;
        // INT_MAX where the default is generated, 7 where the configuration brings `ownDefault`.
        int priorityOfDefault;
    };
    // The requested location stands before, after and among the made-up ones, since its position
    // must not matter. Four cases have 300 made-up locations with networks and so leave out 44;
    // the other two have exactly 256 and leave out none.
    const Case cases[] = {
        {"game's first", join({{{hurry.Name(), served}}, madeUp(0, 300, served)}), 256, INT_MAX},
        {"game's last", join({madeUp(0, 300, served), {{hurry.Name(), served}}}), 256, INT_MAX},
        {"game's past the bound", join({madeUp(0, 270, served), {{hurry.Name(), served}}, madeUp(270, 300, served)}),
         256, INT_MAX},
        {"default past the bound", join({madeUp(0, 300, served), {{"defaultScreen", ownDefault}, {hurry.Name(), {}}}}),
         256, 7},
        {"more without networks than the bound",
         join({madeUp(0, 300, barren), madeUp(300, 556, served), {{hurry.Name(), served}}}), 256, INT_MAX},
        {"exactly the bound", join({madeUp(0, 256, served), {{"defaultScreen", ownDefault}, {hurry.Name(), served}}}),
         256, 7},
    };
    for (const Case& test : cases) {
        std::vector<std::string> expected;
        int madeUpWithNetworks = 0;
        Json locations = Json::object();
        for (const auto& [name, location] : test.locations) {
            locations[name] = location;
            const bool isMadeUp = name.starts_with('m');
            // The order of the tests matters: a barren location ends the condition before the
            // counter moves. The counter goes up for each made-up location with networks, kept or
            // not, so "m255" is kept and "m256" left out when all have networks, and the total
            // serves for `dropped` below.
            if (location != barren && !(isMadeUp && madeUpWithNetworks++ >= test.keptMadeUp))
                expected.push_back(name);
        }
        // A default that the configuration names keeps its place in the document; a generated one
        // goes to the end.
        if (std::ranges::find(expected, "defaultScreen") == expected.end())
            expected.emplace_back("defaultScreen");
        const int dropped = madeUpWithNetworks - test.keptMadeUp;
        const auto warnings = [&] {
            return std::pair(CountLogged("locations than the 256 used"),
                             CountLogged(fmt::format("names {} more incentivizedInterstitial locations", dropped)));
        };
        // The log runs on through the loop and several cases leave out the same number, so only
        // the difference across one parse tells anything.
        const auto before = warnings();

        const AdsConfig config =
            AdsConfigParser(std::make_shared<JsonValidator>(), {hurry})
                .Parse(ToText({{"networks", {{{"name", "a"}, {"type", {"incentivizedInterstitial"}}}}},
                               {"types", {{"incentivizedInterstitial", locations}}}}))
                .value();
        const LocationConfigs& kept = config.Find(AdType::Rewarded)->LocationsConfig;
        EXPECT_EQ(KeysOf(kept), expected) << test.what;
        ASSERT_TRUE(kept.contains(AdLocation::Default())) << test.what;
        EXPECT_EQ(kept.at(AdLocation::Default()).InitialLoadPriority, test.priorityOfDefault) << test.what;
        const auto after = warnings();
        // The first count catches a warning with any number, the second one with the right number.
        // Together they require a single, correct warning, or none when nothing was left out.
        EXPECT_EQ(after.first - before.first, dropped > 0 ? 1 : 0) << test.what;
        EXPECT_EQ(after.second - before.second, dropped > 0 ? 1 : 0) << test.what;
    }
}

TEST_F(AdsConfigParsing, TheWarningNamesAFewOfTheLocationsLeftOutEachCutShort)
{
    Json locations = Json::object();
    // These empty objects fill all 256 places, so the five names added next are the ones left out:
    // three are quoted and two only counted.
    for (int at = 0; at < 256; ++at)
        locations[fmt::format("m{}", at)] = Json::object();
    const std::string longName(300, 'x');
    for (const std::string& name : {longName, std::string("two\nlines \"quoted\""), std::string("m256"),
                                    std::string("m257"), std::string("m258")})
        locations[name] = Json::object();
    Parse(ToText({{"networks", {{{"name", "a"}, {"type", {"native"}}}}}, {"types", {{"native", locations}}}}));

    // In this raw string the backslashes are literal: the line break and the quotes within a name
    // must be logged escaped, which keeps the warning on one line.
    EXPECT_EQ(CountLogged(
                  fmt::format(R"(leaves out "{}", "two\nlines \"quoted\"", "m256" and 2 more)", std::string(40, 'x'))),
              1);
    // 41 letters in a row would mean that the long name was cut later than after 40.
    EXPECT_EQ(CountLogged(longName.substr(0, 41)), 0);
}

TEST_F(AdsConfigParsing, TheBuiltInConfigurationServesEachOfItsTypesWithTheDummyNetworkOnly)
{
    BuildConfig build;
    build.adsConfigOrigin = AdsConfigOrigin::Dummy;
    // Result() needs no wait here, because the built-in source returns a resolved task.
    const AdsConfig config = Parse(JsonFileProviderFactory::Create(build)->GetJsonContent(build).Result().value());

    EXPECT_EQ(config.Identifier, "Dummy_Ads_Config");
    EXPECT_THAT(KeysOf(config.NetworkParameters), ElementsAre("dummy"));
    std::vector<std::string> types;
    for (const auto& [type, typeConfig] : config.MediationConfigs) {
        types.push_back(AdTypeConverter::AdTypeToString(type));
        ASSERT_THAT(KeysOf(typeConfig.LocationsConfig), ElementsAre("defaultScreen")) << types.back();
        EXPECT_THAT(KeysOf(typeConfig.LocationsConfig.front().second.NetworkFilter), ElementsAre("dummy"));
    }
    // This is not the order of the document, which names the interstitials first and "native"
    // second.
    EXPECT_THAT(types, ElementsAre("native", "interstitial", "incentivizedInterstitial"));

    const LocationMediationConfig& page = config.Find(AdType::Interstitial)->LocationsConfig.front().second;
    EXPECT_EQ(page.CutOffInSeconds, 5);
    EXPECT_EQ(page.NetworkFilter.front().second.Weight, 36);
    EXPECT_EQ(page.NetworkFilter.front().second.Backfill, 1);
}

TEST(AdsConfigSecrets, TheSignatureIsMaskedEvenInBrokenText)
{
    // The escaped quote must not end the value early, or the rest of the signature would stay
    // visible. A number is masked as well and becomes a quoted string.
    EXPECT_EQ(MaskSecrets(R"({"AppSignature" : "s\"1", "b": {"AppSignature":42}})"),
              R"({"AppSignature" : "***", "b": {"AppSignature":"***"}})");
    // Text that breaks off inside the value is masked to its end, and the mask brings its own
    // closing quote.
    EXPECT_EQ(MaskSecrets(R"({"AppSignature": "cut of)"), R"({"AppSignature": "***")");
}

} // namespace
} // namespace VNCore
