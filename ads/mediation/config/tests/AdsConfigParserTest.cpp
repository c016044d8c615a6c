#include "ads/mediation/config/AdsConfigParser.h"

#include "ads/mediation/config/JsonFileProviders.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/app/BuildConfig.h"

namespace VNCore {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using AdsConfigParsing = EngineTest;

AdsConfig Parse(const std::string& json)
{
    return AdsConfigParser().Parse(json).value();
}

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
    EXPECT_THAT(KeysOf(config.NetworkParameters), ElementsAre("z", "a"));
    EXPECT_EQ(config.NetworkParameters.begin()->second.Text("appId"), "12");
    ASSERT_EQ(config.MediationConfigs.size(), 1u);

    const AdTypeMediationConfig& type = *config.Find(AdType::Interstitial);
    EXPECT_EQ(type.TimeToFirstAd, 30s);
    EXPECT_EQ(type.FirstView, (FirstViewConfig{"z", AdLocation("shop")}));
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
    EXPECT_THAT(networksOf(shop), ElementsAre("a 0 2 2.5", "z 8 1000 9"));
    EXPECT_THAT(timesOf(shop), ElementsAre(0, 1, 40));
    EXPECT_EQ(shop.InitialLoadPriority, 4);
    EXPECT_EQ(shop.Cap, (AdCapParameters{3, 30min}));

    const LocationMediationConfig& generated = type.LocationsConfig.back().second;
    EXPECT_THAT(networksOf(generated), ElementsAre("z 3 1000 9", "a 0 2 2.5"));
    EXPECT_THAT(timesOf(generated), ElementsAre(7.5, 10, 40));
    EXPECT_FALSE(generated.Cap);
}

TEST_F(AdsConfigParsing, AWholeNumberWrittenAnyOtherWayIsZero)
{
    const std::pair<std::string, double> cases[] = {{"15", 15}, {R"("15")", 15},   {"15.0", 0}, {"2.5", 0},
                                                    {"1e1", 0}, {"4294967311", 0}, {"[]", 0}};
    for (const auto& [written, seconds] : cases) {
        const AdsConfig config =
            Parse(R"({"networks": [{"name": "a", "type": ["native"]}], "configs": {"native": {"tryNext": )" + written +
                  "}}}");
        const auto& networks = config.Find(AdType::Native)->LocationsConfig.front().second.NetworkFilter;
        EXPECT_EQ(networks.front().second.SecondsToTryNext, seconds) << written;
    }
}

TEST_F(AdsConfigParsing, ADamagedTextOrOneOfAnotherShapeIsNoConfigurationButAnEmptyOneIs)
{
    for (const char* text : {"", "[]", R"({"networks": [)", R"({"networks": [{"type": []}]})", R"({"networks": 3})",
                             R"({"networks": [{"name": "a", "type": ["native"]}], "types": {"native": {"": {}}}})",
                             R"({"a": 1})", R"({"ads_json": {"error": "no such store"}, "types": {}})",
                             R"({"ads_json": null})", R"({"ads_json": {"configs": null}})", R"({"networks": null})",
                             R"({"ads_json": {"types": null, "networks": []}})"})
        EXPECT_FALSE(AdsConfigParser().Parse(text)) << text;
    for (const char* text : {"{ }", R"({"ads_json": {}})", R"({"ads_json": {"networks": [], "extra": 1}})"})
        EXPECT_TRUE(Parse(text).MediationConfigs.empty()) << text;
}

TEST_F(AdsConfigParsing, NoTypeHasMoreLocationsThanAnyGameNeedsAndTheRestAreCountedOnce)
{
    const auto locations = [](int count) {
        Json each = {{"off", {{"enabled", false}, {"networks", {"a"}}}}};
        for (int location = 0; location < count; ++location)
            each[fmt::format("l{}", location)] = {{"networks", {"a"}}};
        return each;
    };
    const AdsConfig config =
        Parse(ToText({{"networks", {{{"name", "a"}, {"type", {"interstitial", "incentivizedInterstitial"}}}}},
                      {"types", {{"interstitials", locations(256)}, {"incentivizedInterstitial", locations(1000)}}}}));

    std::vector<std::string> first;
    for (int location = 0; location < 256; ++location)
        first.push_back(fmt::format("l{}", location));
    first.emplace_back("defaultScreen");
    for (const AdType type : {AdType::Interstitial, AdType::Rewarded})
        EXPECT_EQ(KeysOf(config.Find(type)->LocationsConfig), first);
    EXPECT_EQ(CountLogged("more"), 1);
    EXPECT_EQ(CountLogged("The ads configuration names 744 more incentivizedInterstitial locations than the 256 used"),
              1);
}

TEST_F(AdsConfigParsing, TheBuiltInConfigurationServesEachOfItsTypesWithTheDummyNetworkOnly)
{
    BuildConfig build;
    build.adsConfigOrigin = AdsConfigOrigin::Dummy;
    const AdsConfig config = Parse(JsonFileProviderFactory::Create(build)->GetJsonContent(build).Result().value());

    EXPECT_EQ(config.Identifier, "Dummy_Ads_Config");
    EXPECT_THAT(KeysOf(config.NetworkParameters), ElementsAre("dummy"));
    std::vector<std::string> types;
    for (const auto& [type, typeConfig] : config.MediationConfigs) {
        types.push_back(AdTypeConverter::AdTypeToString(type));
        ASSERT_THAT(KeysOf(typeConfig.LocationsConfig), ElementsAre("defaultScreen")) << types.back();
        EXPECT_THAT(KeysOf(typeConfig.LocationsConfig.front().second.NetworkFilter), ElementsAre("dummy"));
    }
    EXPECT_THAT(types, ElementsAre("native", "interstitial", "incentivizedInterstitial"));

    const LocationMediationConfig& page = config.Find(AdType::Interstitial)->LocationsConfig.front().second;
    EXPECT_EQ(page.CutOffInSeconds, 5);
    EXPECT_EQ(page.NetworkFilter.front().second.Weight, 36);
    EXPECT_EQ(page.NetworkFilter.front().second.Backfill, 1);
}

TEST(AdsConfigSecrets, TheSignatureIsMaskedEvenInBrokenText)
{
    EXPECT_EQ(MaskSecrets(R"({"AppSignature" : "s\"1", "b": {"AppSignature":42}})"),
              R"({"AppSignature" : "***", "b": {"AppSignature":"***"}})");
    EXPECT_EQ(MaskSecrets(R"({"AppSignature": "cut of)"), R"({"AppSignature": "***")");
}

} // namespace
} // namespace VNCore
