#include "ads/networks/LocationPlacementIdMap.h"
#include "ads/networks/applovin/ApplovinEvents.h"
#include "ads/networks/tests/NetworksTest.h"
#include "framework/utilities/Errors.h"
#include "platform/ads/sdks/AdColonySdk.h"
#include "platform/ads/sdks/AdMobSdk.h"
#include "platform/ads/sdks/ChartboostSdk.h"
#include "platform/ads/sdks/IronSourceSdk.h"

#include <thread>

namespace VNCore {
namespace {

using namespace Platform;
using testing::ElementsAre;

class Adapters : public NetworksTest {
protected:
    /// The patch is laid over parameters that work; null removes one.
    NetworkWrappers SetUpNetworks(const std::vector<NetworkId>& instances, const std::string& patch = "{}")
    {
        OrderedMap<NetworkId, NetworkParameters> configs;
        for (const NetworkId& instance : instances) {
            configs[instance].SpecificInfo = AllParameters();
            // A merge patch replaces plain values, removes keys given as null and merges objects
            // key by key. So "interstitialIds": "page" replaces the whole map by a string, while
            // "incentivizedInterstitialIds": {"": "video"} keeps both locations and adds a third
            // with an empty name.
            configs[instance].SpecificInfo.merge_patch(Json::parse(patch));
        }
        // The factory and its initializers are replaced on each call, so what an initializer
        // remembers, such as the app ids Vungle has started, does not carry over when a test sets
        // up networks in a loop.
        return factory.emplace(CreateNetworkInitializers(build), consent, proxy).GetNetworks(configs, build);
    }

    /// A rewarded wrapper whose events are noted.
    std::shared_ptr<IRewardedNetwork> Watch(const NetworkId& instance)
    {
        // A setup that yields no rewarded wrapper throws here instead of failing later in the
        // test.
        const auto network = SetUpNetworks({instance}).RewardedWrappers.at(0);
        network->AdRewarded.Add([this] { heard += "rewarded "; });
        network->AdClosed.Add([this] { heard += "closed "; });
        network->AdAvailabilityChanged.Add(
            [this](const AvailabilityChangedEventArgs& change) { heard += change.Available ? "available " : "gone "; });
        return network;
    }

    std::string Heard() { return std::exchange(heard, ""); }

    std::optional<NetworkFactory> factory;
    std::string heard;
};

TEST_F(Adapters, InstancesGoToTheirNetworksInTheFixedOrder)
{
    std::vector<std::string> ids;
    for (const auto& wrapper :
         SetUpNetworks({"adx-2", "vungle-b", "applovin", "vungle-a", "vungles", "dummy", "supersonic-x"})
             .RewardedWrappers)
        ids.push_back(wrapper->NetworkInstanceId().Id());

    // The networks come in the factory's order, not the requested one, while the two Vungle
    // instances keep theirs, b before a. The ids "applovin", "vungles" and "dummy" yield no
    // rewarded wrapper, and "adx-2" reports itself as "adx".
    EXPECT_THAT(ids, ElementsAre("supersonic-x", "vungle-b", "vungle-a", "adx"));
    // Both Vungle instances carry the app id "app", so the second finds it already started.
    EXPECT_EQ(CountLogged("Vungle: started"), 1);
}

TEST_F(Adapters, BadParametersCostOnlyTheWrappersThatNeedThem)
{
    struct Case {
        NetworkId network;
        std::string patch;
        std::size_t rewarded, interstitial;
    };
    // Taking away what a whole network needs leaves 0 and 0, while spoiling the ids of one ad type
    // costs that type alone. A number such as 7 still serves as an instance id, but an empty
    // location name makes the rewarded map of Vungle unusable.
    const Case cases[] = {
        {"adx", R"({"appId": null})", 0, 0},
        {"adx", R"({"interstitialIds": "page"})", 1, 0},
        {"adcolony", R"({"appId": null})", 0, 0},
        {"adcolony", R"({"rewardedZoneID": "page"})", 0, 1},
        {"applovin-1", R"({"rewardedZoneID": null})", 0, 1},
        {"vungle", R"({"incentivizedInterstitialIds": {"": "video"}})", 0, 1},
        {"supersonic", R"({"appKey": null})", 0, 0},
        {"supersonic", R"({"instanceIdIncentivized": 7, "instanceIdInterstitial": null})", 1, 0},
        {"chartboost", R"({"AppSignature": null})", 0, 0},
        {"chartboost", R"({"incentivizedInterstitialIds": null})", 0, 1},
        {"facebookaudience", R"({"interstitialIds": []})", 1, 0},
        {"kestrelads", R"({"testMode": null})", 0, 0},
        {"kestrelads", R"({"interstitialIds": null})", 1, 0},
    };
    for (const Case& each : cases) {
        const NetworkWrappers wrappers = SetUpNetworks({each.network}, each.patch);
        // Comparing pairs puts both counts into one failure message, and the id and patch streamed
        // after it tell which case failed.
        EXPECT_EQ(std::pair(wrappers.RewardedWrappers.size(), wrappers.InterstitialWrappers.size()),
                  std::pair(each.rewarded, each.interstitial))
            << each.network.Id() << each.patch;
    }
}

TEST_F(Adapters, EachSdkHearsOfTheConsentInItsOwnForm)
{
    // Each row holds the name the SDK logs under, then its text for a refusal and its text for a
    // given consent, in the order the loop below unpacks them.
    const std::array<std::string, 3> forms[] = {{"AdColony", "0, required true", "1, required true"},
                                                {"AppLovin", "false", "true"},
                                                {"Vungle", "2, version 1.0", "1, version 1.0"},
                                                {"IronSource", "false", "true"},
                                                {"Chartboost", "0", "1"}};
    for (const bool hasConsented : {false, true}) {
        // The logs are emptied so that the count of 1 covers this pass alone. The consent has to
        // be set before the networks, because the initializers pass it on while they are being set
        // up.
        logs.clear();
        consent.SetConsent(hasConsented);
        SetUpNetworks({"adcolony", "applovin-1", "vungle", "supersonic", "chartboost"});
        for (const auto& [sdk, refused, given] : forms)
            EXPECT_EQ(CountLogged(fmt::format("{}: consent {}", sdk, hasConsented ? given : refused)), 1) << sdk;
    }
}

TEST_F(Adapters, AdMobWaitsForTheFrameAndItsThreadsMayOutliveIt)
{
    // Does nothing by itself and keeps the listener it is given, so the test decides when, and on
    // which thread, a callback comes.
    struct Video : AdMobAd {
        void SetListener(AdMobListener value) override { listener = std::move(value); }
        void Load(const std::string&) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}

        AdMobListener listener;
    };
    struct OneVideoSdk : AdMobSdk {
        void SetPausesAppOnIos(bool) override {}
        void Initialize(const std::string&) override {}
        std::shared_ptr<AdMobAd> CreateInterstitial() override { return nullptr; }
        std::shared_ptr<AdMobAd> RewardedVideo() override { return video; }

        std::shared_ptr<Video> video = std::make_shared<Video>();
    };
    const auto sdk = std::make_shared<OneVideoSdk>();
    Install<AdMobSdk>(sdk);
    auto network = Watch("adx");
    const Task<> loading = network->PrepareAd(City);

    // Joining at once means the callback has finished before the next check. That the task still
    // runs shows that the result is held back until UpdateEvent is raised on the test's own
    // thread.
    std::thread(sdk->video->listener.loaded).join();
    EXPECT_TRUE(loading.IsRunning());
    proxy->UpdateEvent.Raise();
    EXPECT_TRUE(loading.Succeeded());

    // The video still holds its listener after the test has let go of the wrapper, so the callback
    // can be made, but the close must no longer be heard. The "available " below stems from the
    // earlier load.
    network.reset();
    std::thread(sdk->video->listener.closed).join();
    proxy->UpdateEvent.Raise();
    EXPECT_EQ(Heard(), "available ");
}

TEST_F(Adapters, IronSourceWaitsAMomentForARewardThatFollowsTheClose)
{
    const auto network = Watch("supersonic");
    const auto& events = Sdk<IronSourceSdk>().RewardedVideo;
    // Closes a shown ad, raises its reward after the given time and returns what was heard from
    // the close on. The last 0.3 seconds let a close that is still held back come out.
    const auto closeAndRewardAfter = [&](double seconds) {
        StepUntil([] { return Sdk<IronSourceSdk>().IsISDemandOnlyRewardedVideoAvailable("video"); });
        network->ShowAd(City);
        Tap("adCloseButton");
        // Drops what loading, showing and tapping raised, so that the result holds only what
        // follows.
        Heard();
        // A reward for a foreign instance must neither be passed on nor count as the awaited one.
        events.Rewarded.Raise("another instance", {});
        StepFor(seconds);
        events.Rewarded.Raise("video", {});
        StepFor(0.3);
        return Heard();
    };

    // The wait ends somewhere between the two delays: after 0.1 seconds the reward still gets
    // ahead of the close, after 0.3 seconds the close has already been announced.
    EXPECT_EQ(closeAndRewardAfter(0.1), "rewarded closed ");
    EXPECT_EQ(closeAndRewardAfter(0.3), "closed rewarded ");
}

TEST_F(Adapters, AdColonySharesOneLoadAndWithdrawsAnExpiringAd)
{
    const auto network = Watch("adcolony");
    // A load requested straight after setup fails. The steps that follow are needed before the
    // same request goes through.
    EXPECT_THROW(network->PrepareAd(City).Result(), std::runtime_error);
    Step(2);

    const Task<> first = network->PrepareAd(City);
    // The request for the second location joins the load that is under way, so awaiting this task
    // completes the first as well.
    const Task<> second = network->PrepareAd(Hurry);
    // Showing during the load fails and must not raise any event.
    EXPECT_THROW(network->ShowAd(City).Result(), std::runtime_error);
    EXPECT_EQ(Heard(), "");
    Await(second);
    EXPECT_TRUE(first.Succeeded());
    // Both locations map to the zone "video", so one loaded ad is announced twice, once for each.
    // The expiry below is withdrawn twice for the same reason.
    EXPECT_EQ(Heard(), "available available ");

    // The zone "page" belongs to interstitials, so a rewarded wrapper has to ignore it.
    Sdk<AdColonySdk>().Expiring.Raise({"page", "1"});
    EXPECT_EQ(Heard(), "");
    Sdk<AdColonySdk>().Expiring.Raise({"video", "1"});
    EXPECT_EQ(Heard(), "gone gone ");
}

TEST_F(Adapters, AShowThatFindsNoAdLeavesTheWaitingLocationsToHearOfItsArrival)
{
    for (const std::string instance : {"applovin-1", "supersonic"}) {
        for (const bool isRewarded : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", instance, isRewarded ? "rewarded" : "interstitial"));
            const NetworkWrappers wrappers = SetUpNetworks({NetworkId(instance)});
            // The two wrapper types have no common type that the conditional could find by itself,
            // so one side is cast to the shared base.
            INetwork& network = isRewarded ? static_cast<INetwork&>(*wrappers.RewardedWrappers.at(0))
                                           : *wrappers.InterstitialWrappers.at(0);
            // A set merges repeated announcements and sorts them, which puts "PawnShopHurryTimer"
            // before "defaultScreen", since capitals sort before small letters.
            std::set<std::string> news;
            network.AdAvailabilityChanged.Add([&news](const AvailabilityChangedEventArgs& change) {
                news.insert(fmt::format("{} {}", change.Available ? "available" : "gone", change.Location));
            });

            // A network that loads by itself answers a load at once, and the location waits all the same.
            for (const Task<>& load : {network.PrepareAd(City), network.PrepareAd(Hurry)})
                load.Catch([](const std::exception&) {});
            // The failed show must announce nothing, not even that an ad is gone, and must not
            // forget who is waiting: three seconds later both locations hear of the ad.
            EXPECT_THROW(network.ShowAd(City).Result(), AdNetworkException);
            EXPECT_THAT(news, testing::IsEmpty());
            StepFor(3);
            EXPECT_THAT(news, ElementsAre("available PawnShopHurryTimer", "available defaultScreen"));
        }
    }
}

TEST_F(Adapters, APlacementMapReadsAnyValueAsTextAndKeepsEveryLocationInItsReverse)
{
    NetworkParameters parameters;
    parameters.SpecificInfo["interstitialIds"] = Json::parse(
        R"({"text": "x", "number": 7, "flag": true, "list": [1, "y"], "object": {"k": 1}, "null": null, "empty": "",
            "same": "x"})");
    const auto map = LocationPlacementIdMap::TryGetPlacementMapFromNetworkConfig(parameters, AdType::Interstitial);
    ASSERT_TRUE(map);
    // The null and the empty entry count too, although neither can be looked up.
    EXPECT_EQ(map->Count(), 8);

    // Values that are not strings are kept as their compact JSON text, so the list [1, "y"] loses
    // its space.
    const std::pair<std::string, std::string> readable[] = {
        {"text", "x"}, {"number", "7"}, {"flag", "true"}, {"list", R"([1,"y"])"}, {"object", R"({"k":1})"}};
    for (const auto& [location, placementId] : readable)
        EXPECT_EQ(map->GetPlacementIdFromLocation(AdLocation(location)), placementId) << location;
    for (const std::string location : {"null", "empty"})
        EXPECT_THROW(map->GetPlacementIdFromLocation(AdLocation(location)), ArgumentException) << location;

    // Eight entries give six ids: "text" and "same" share "x", and "null" and "empty" share the
    // empty id.
    EXPECT_THAT(map->GetAllPlacementIds(),
                testing::UnorderedElementsAre("", "x", "7", "true", R"([1,"y"])", R"({"k":1})"));
    // The locations come back sorted, not in the order of the JSON, where "text" stands first.
    EXPECT_THAT(map->GetLocationsFromPlacementId("x"), ElementsAre(AdLocation("same"), AdLocation("text")));
    // The empty id is listed among all the ids, yet it is not accepted as a placement.
    EXPECT_FALSE(map->HasPlacementId(""));
    EXPECT_THROW(map->GetLocationsFromPlacementId(""), ArgumentException);
}

TEST_F(Adapters, ChartboostIgnoresPlacementsThatAreNotItsOwn)
{
    const auto network = Watch("chartboost");
    const Task<> loading = network->PrepareAd(City);
    const ChartboostAds& videos = Sdk<ChartboostSdk>().RewardedVideos();
    // The SDK raises its events for every placement. A foreign one must neither complete nor fail
    // the running load, nor announce anything.
    videos.DidCache.Raise({"unknown"});
    videos.DidFailToLoad.Raise({"unknown"}, {});
    videos.DidClose.Raise({"unknown"});

    EXPECT_TRUE(loading.IsRunning());
    EXPECT_EQ(Heard(), "");
    // The call itself throws here. Elsewhere a failure sits in the returned task and shows only
    // when Result is asked for.
    EXPECT_THROW(network->PrepareAd(AdLocation("unmapped")), std::invalid_argument);
}

TEST_F(Adapters, TheAudienceNetworkOffersNoAdThatIsStillLoading)
{
    const auto network = Watch("facebookaudience");
    const Task<> first = network->PrepareAd(City);
    const Task<> other = network->PrepareAd(Hurry);
    // A repeated request for the same location gets a task that is still running, not the answer
    // that the ad is already there.
    const Task<> again = network->PrepareAd(City);
    EXPECT_TRUE(again.IsRunning());
    EXPECT_EQ(Heard(), "");

    Await(other);
    EXPECT_TRUE(first.Succeeded() && again.Succeeded());
}

TEST_F(Adapters, AnAppLovinRewardMayLackItsFields)
{
    // The fields after the event name are split by "|", first the amount and then the currency. A
    // missing field reads as 0 or empty, and an amount that is no number, such as "lots", reads as
    // 0 without spoiling the currency.
    const std::tuple<std::string, double, std::string> cases[] = {
        {"|2.5|gems", 2.5, "gems"}, {"|2", 2, ""}, {"", 0, ""}, {"|lots|CLICKED", 0, "CLICKED"}};
    for (const auto& [fields, amount, currency] : cases) {
        const ApplovinEvents event("REWARDAPPROVEDINFO" + fields);
        EXPECT_EQ(std::tie(event.Name, event.Amount, event.CurrencyName),
                  std::tie(ApplovinEventNames::REWARDED, amount, currency));
    }
}

TEST_F(Adapters, ThePackagedConfigurationOfEveryStoreServesBothLocations)
{
    // The origin and the store have to be set before StartAds, because the configuration and the
    // initializers are both chosen from build.
    build.adsConfigOrigin = AdsConfigOrigin::Local;
    for (const StoreName store : {StoreName::Google, StoreName::Apple, StoreName::Amazon}) {
        SCOPED_TRACE(EnumName(store));
        build.store = store;
        InstallAdStandIns();
        StartAds(JsonFileProviderFactory::Create(build), CreateNetworkInitializers(build));
        RequestVideos();
        Fly(10);

        EXPECT_TRUE(videos->CanShowVideoAd(City) && videos->CanShowVideoAd(Hurry));
        // The Amazon configuration yields four rewarded networks, the other two stores eight each.
        EXPECT_EQ(GetAds().DevTools().DevRewarded()->AdNetworks().size(), store == StoreName::Amazon ? 4u : 8u);
    }
}

} // namespace
} // namespace VNCore
