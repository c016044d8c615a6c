#include "ads/mediation/criteria/MediatorInfoState.h"
#include "ads/mediation/interstitial/InterstitialMediator.h"
#include "ads/mediation/loading/AdLoader.h"
#include "ads/mediation/loading/NetworkAvailabilityMonitor.h"
#include "ads/mediation/loading/PreLoadManager.h"
#include "ads/mediation/ordering/NetworkQueueManager.h"
#include "ads/mediation/rewarded/RewardedMediator.h"
#include "ads/mediation/tests/MediationTest.h"
#include "framework/timers/VNTimer.h"
#include "framework/utilities/Errors.h"

namespace VNCore {
namespace {

using testing::ElementsAre;
using Mediators = MediationTest;

// A banner network reduced to two switches: hasAd decides whether a show succeeds, and isUp tells
// whether the banner is on screen. A failed show leaves isUp alone, so a test can tell a banner
// that was kept from one that was hidden.
struct FakeBanner : IBannerAdNetworkWrapper {
    explicit FakeBanner(std::string name) : id(std::move(name)) {}

    VNCore::Ads::NetworkId NetworkId() const override { return id; }
    void HideAd() override { isUp = false; }

    Task<> ShowAd(const AdLocation&, BannerPosition) override
    {
        // The rejection carries the id, so the log tells which network failed: without an ad, a
        // gives "a is empty", which the test counts.
        if (!hasAd)
            return Promise<>::Rejected(std::runtime_error(id + " is empty"));
        isUp = true;
        return Promise<>::Resolved();
    }

    std::string id;
    bool hasAd = true;
    bool isUp = false;
};

// Takes four attempts through the ways in which one can end: denied, without an ad, shown, and
// failing as it is shown. The callback has to run once for each, or the caller would never learn
// that the attempt is over.
TEST_F(Mediators, EveryAttemptAtAnInterstitialClosesOnce)
{
    Mediate(AdType::Interstitial, R"({"defaultScreen": {"ignoreCutOff": true}})");
    int closes = 0;
    const auto show = [&] { GetAds().Interstitial()->ShowAd(Hurry, [&] { ++closes; }); };

    show();
    // The first attempt comes before any time has passed and is the one denied, with a
    // time_to_first_ad of 0. After 31 the second gets past that check and finds no ad, which
    // counts as a lost impression and not as a denial.
    Fly(31);
    show();
    EXPECT_THAT(analytics->Sent("vn_ads_impression_denied", {"time_to_first_ad"}), ElementsAre("0"));
    // The show was asked for at Hurry, which the config does not name, so the loss is reported
    // under defaultScreen.
    EXPECT_THAT(analytics->Sent("vn_ads_lost_impression", {"vadlocation"}), ElementsAre("defaultScreen"));

    a->Offer();
    show();
    // Still 2, from the two attempts without an ad: the third is on screen and closes only with
    // a->Close(), which makes 3. The failing show of b then makes 4.
    EXPECT_EQ(closes, 2);
    a->Close();

    b->throwsOnShow = true;
    b->Offer();
    show();
    EXPECT_EQ(closes, 4);
    // The impression of b counts although its show threw, so b stands both here and among the
    // network errors.
    EXPECT_THAT(analytics->Sent("vn_ads_impression", {"vadnetwork", "vadsession_loc_order"}),
                ElementsAre("a 0", "b 1"));
    EXPECT_THAT(analytics->Sent("vn_ads_network_error", {"vadnetwork"}), ElementsAre("b"));
}

// Hurry is not among the locations, and the defaultScreen entry lists no network, so there is
// nothing to fall back on. The entry for elsewhere must not be used in its place, and the callback
// still has to run.
TEST_F(Mediators, WithoutADefaultLocationAnImpressionIsLost)
{
    const std::string locations = R"({"defaultScreen": {"networks": []}, "elsewhere": {}})";
    Mediate(AdType::Interstitial, locations);
    bool isClosed = false;
    GetAds().Interstitial()->ShowAd(Hurry, [&] { isClosed = true; });
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(GetAds().DevTools().DevInterstitial()->HasAvailableAd(Hurry));

    // Mediates again within the same test, now for banners. The interstitial's loss is still
    // recorded, so the list below holds both types in the order of the shows.
    Mediate(AdType::Banner, locations);
    GetAds().Banner()->ShowAd(Hurry, BannerPosition::TOP);
    EXPECT_THAT(analytics->Sent("vn_ads_lost_impression", {"vadtype"}), ElementsAre("interstitial", "banner"));
}

// Shows four times and checks which banner is up after each. FakeBanner clears isUp on HideAd, so
// a mediator that hid the old banner after a repeated show by the same network would leave none
// up.
TEST_F(Mediators, ABannerReplacesThatOfAnotherNetworkOnly)
{
    const auto first = std::make_shared<FakeBanner>("a");
    const auto second = std::make_shared<FakeBanner>("b");
    // One initializer may yield several networks: both banners come from the initializer a, though
    // the second calls itself b.
    StartAds(Config(AdType::Banner, "{}"),
             {std::make_shared<FakeInitializer>("a", NetworkWrappers{.BannerWrappers = {first, second}})});
    const auto bannersAfterShow = [&] {
        GetAds().Banner()->ShowAd(City, BannerPosition::TOP);
        return std::pair(first->isUp, second->isUp);
    };

    EXPECT_EQ(bannersAfterShow(), std::pair(true, false));
    EXPECT_EQ(bannersAfterShow(), std::pair(true, false));
    // A new session restarts vadsession_order but not vaduser_order: over the three impressions
    // they read 1, 2, 1 and 1, 2, 3.
    session->SessionStart.Raise(*session);
    first->hasAd = false;
    EXPECT_EQ(bannersAfterShow(), std::pair(false, true));
    second->hasAd = false;
    // With both networks empty the fourth show fails, and the banner of b stays up from the show
    // before. The failure adds no impression, so four shows give three.
    EXPECT_EQ(bannersAfterShow(), std::pair(false, true));
    EXPECT_EQ(CountLogged("a is empty"), 1);

    GetAds().Banner()->HideAd();
    EXPECT_FALSE(second->isUp);
    EXPECT_THAT(analytics->Sent("vn_ads_impression", {"vadnetwork_order", "vadsession_order", "vaduser_order"}),
                ElementsAre("2 1 1", "2 2 2", "3 1 3"));
}

// The network a serves both types, but its rewarded entry, with only a backfill priority of 0, is
// refused with a log line, while interstitials go on to load from it. The name unknown, which no
// initializer bears, must not stop a either.
TEST_F(Mediators, OneThatCannotStartStopsNeitherTheOthersNorTheGame)
{
    const NetworkWrappers wrappers{.RewardedWrappers = {a}, .InterstitialWrappers = {a}};
    StartAds(R"({"networks": [{"name": "unknown", "type": ["interstitial"], "interstitialWeight": 1},
                              {"name": "a", "type": ["incentivizedInterstitial", "interstitial"],
                               "incentivizedInterstitialBackfillPriority": 0}]})",
             {std::make_shared<FakeInitializer>("a", wrappers)});
    EXPECT_EQ(CountLogged("Invalid network config. The network a must"), 1);

    // Time passes so that the loads have a chance to start, and the requests then name the
    // interstitial alone. The same fake stands behind both types, so offering its ad would make a
    // video available if the rewarded side had started with it.
    RequestVideos();
    Fly(11);
    a->Offer();
    EXPECT_FALSE(videos->CanShowVideoAd(City));
    EXPECT_THAT(analytics->Sent("vn_ads_request", {"vadtype", "vadnetwork"}), ElementsAre("interstitial a"));
}

// The constructors check their arguments in a fixed order and throw for the first null one.
// Leaving out two at once pins that order: without loader and ranking the exception names
// adLoader, so the loader is checked before the ranking.
TEST_F(Mediators, EveryPartNamesTheFirstOfItsMissingCollaborators)
{
    const auto adsAnalytics = std::make_shared<AdsAnalytics>(analytics);
    const auto history = std::make_shared<MediatorInfoState>(10, clock, store, *session);
    const auto timers = VNTimer::Instance();
    const auto criteria = std::make_shared<CriteriaFactory>(gameCriteria, clock);
    // Builds the provider and the factory anew on each call, since the facade takes ownership of
    // them. A false puts a null in that place.
    const auto facade = [&](bool hasConfigs, bool hasFactory, bool hasSession) {
        auto configs =
            hasConfigs ? std::make_unique<AdsConfigProvider>(std::make_unique<TextProvider>("{}"), adsAnalytics, build)
                       : nullptr;
        auto factory = hasFactory ? std::make_unique<MediatorFactory>(gameCriteria, adsAnalytics) : nullptr;
        VNCore::Ads::Ads(std::move(configs), NetworkFactory({}, consent, proxy), std::move(factory),
                         hasSession ? session : nullptr, *proxy);
    };
    /// Which of its parts the preloader lacks.
    struct Lacks {
        bool loader = false, monitor = false, queues = false, analytics = false, history = false, ranking = false,
             timers = false;
    };
    // A case names just what is missing; the other members of Lacks stay false, and those parts
    // are supplied.
    const auto preLoader = [&](Lacks lacks) {
        PreLoadManager(AdType::Rewarded, lacks.loader ? nullptr : std::make_unique<AdLoader>(timers, clock),
                       lacks.monitor ? nullptr : std::make_unique<NetworkAvailabilityMonitor>(),
                       lacks.queues ? nullptr : std::make_unique<NetworkQueueManager>(),
                       lacks.analytics ? nullptr : adsAnalytics, lacks.history ? nullptr : history,
                       lacks.ranking ? nullptr : std::make_unique<LocationQueueManager>(),
                       lacks.timers ? nullptr : timers);
    };
    // Stored as functions, so that nothing is built until the assertion runs them. The preloader's
    // pairs form a chain: history is checked before analytics, then queues, monitor, loader,
    // ranking and timers, each pair sharing one member with the next.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { facade(false, false, false); }, "sessionManager"},
        {[&] { facade(true, true, false); }, "sessionManager"},
        {[&] { facade(false, false, true); }, "mediatorFactory"},
        {[&] { facade(false, true, true); }, "configProvider"},
        {[&] { preLoader({.analytics = true, .history = true}); }, "mediatorInfoState"},
        {[&] { preLoader({.queues = true, .analytics = true}); }, "adsAnalytics"},
        {[&] { preLoader({.monitor = true, .queues = true}); }, "networkQueueManager"},
        {[&] { preLoader({.loader = true, .monitor = true}); }, "availabilityMonitor"},
        {[&] { preLoader({.loader = true, .ranking = true}); }, "adLoader"},
        {[&] { preLoader({.ranking = true, .timers = true}); }, "locationQueueManager"},
        {[&] { preLoader({.timers = true}); }, "timerFactory"},
        {[&] { AdLoader(nullptr, nullptr); }, "timerFactory"},
        {[&] { AdLoader(timers, nullptr); }, "timeService"},
        {[&] { MediatorInfoState(10, nullptr, nullptr, *session); }, "objectSerializer"},
        {[&] { MediatorInfoState(10, nullptr, store, *session); }, "timeService"},
        {[&] { CriteriaFactory(gameCriteria, nullptr); }, "timeService"},
        {[&] { RewardedMediator(nullptr, nullptr, nullptr, nullptr, nullptr); }, "timerFactory"},
        {[&] { RewardedMediator(nullptr, nullptr, nullptr, adsAnalytics, timers); }, "criteriaFactory"},
        {[&] { RewardedMediator(nullptr, nullptr, criteria, adsAnalytics, timers); }, "preLoadManager"},
        {[&] { InterstitialMediator(nullptr, nullptr, nullptr, adsAnalytics); }, "criteriaFactory"},
        {[&] { InterstitialMediator(nullptr, nullptr, criteria, adsAnalytics); }, "loadManager"},
    };
    // The name is sought together with its quotation marks, so that it cannot match as part of a
    // longer name.
    for (const auto& [create, named] : cases) {
        EXPECT_THAT(create,
                    testing::ThrowsMessage<ArgumentNullException>(testing::HasSubstr(fmt::format("\"{}\"", named))));
    }
}

/// Answers every location with the order [b], and notes what it is asked to load.
struct StandInLoader : IAdLoader {
    // Notes the location and the first network of the order, as in "defaultScreen from b". An
    // empty order would throw from at(0).
    Task<int> PrepareAd(const NetworkConfigs&, const NetworkList<INetwork>& order, const AdLocation& location,
                        NetworkLoadRequestedCallback, NetworkLoadCompletedCallback) override
    {
        loads.push_back(fmt::format("{} from {}", location.Name(), order.at(0)->NetworkInstanceId()));
        // Nobody settles this promise, so a load stays under way and the preloader gets no result
        // to act on.
        return Promise<int>();
    }
    void Shutdown() override {}

    std::vector<std::string> loads;
};

// Gives the same order, b alone, for a new queue and for the current one. A load that went to a
// would betray another source of orders.
struct StandInQueues : INetworkQueueManager {
    void Init(const LocationConfigs&) override {}
    NetworkQueue GetNewQueue(const AdLocation&) override { return {NetworkId("b")}; }
    NetworkQueue GetCurrentQueue(const AdLocation&) override { return {NetworkId("b")}; }
};

/// Has b's ad everywhere, whatever the networks say.
struct StandInMonitor : INetworkAvailabilityMonitor {
    bool HasAvailableAd(const AdLocation&, const NetworkId& networkId) const override { return networkId == "b"; }
    bool HasAvailableAd(const AdLocation&) const override { return true; }
    void SetAdAvailability(const NetworkId&, const AdLocation&, bool) override {}
};

/// Ranks the locations against their configured order.
struct StandInRanking : ILocationQueueManager {
    // Inserting in front reverses the order: defaultScreen followed by PawnShopHurryTimer becomes
    // PawnShopHurryTimer, defaultScreen. Clearing first lets a second Init start over.
    void Init(const LocationConfigs& config) override
    {
        locations.clear();
        for (const AdLocation& location : config | std::views::keys)
            locations.insert(locations.begin(), location);
    }
    const std::vector<AdLocation>& GetLocationPriority() const override { return locations; }

    std::vector<AdLocation> locations;
};

/// Timers that run out only when the test says so.
struct StandInTimers : ITimerFactory {
    struct Timer : ITimer {
        bool IsActive() const override { return isActive; }
        void Start() override { isActive = true; }
        void Reset() override {}
        void Stop() override { isActive = false; }

        std::function<void()> expired;
        bool isActive = false;
    };

    // The duration is ignored. The caller owns the timer and made holds only a weak reference, so
    // a timer that its owner has dropped is not kept alive here.
    std::shared_ptr<ITimer> CreateTimer(float, std::function<void()> callback) override
    {
        auto timer = std::make_shared<Timer>();
        timer->expired = std::move(callback);
        made.push_back(timer);
        return timer;
    }

    /// Every running timer runs out, in the order in which they were made.
    void RunOut()
    {
        // Walks a copy, because a callback may create timers, and growing made would invalidate
        // the iterators of the loop. Timers made meanwhile wait for the next RunOut.
        for (const auto& each : std::vector(made)) {
            // Tested as each timer is reached, so a callback that stops or drops a later timer
            // keeps it from firing in this round.
            if (const auto timer = each.lock(); timer && timer->isActive)
                timer->expired();
        }
    }

    std::vector<std::weak_ptr<Timer>> made;
};

TEST_F(Mediators, APreloaderLoadsThroughTheLoaderTheOrdersTheMonitorTheRankingAndTheTimersThatItIsGiven)
{
    auto loader = std::make_unique<StandInLoader>();
    // Taken before the move. The loader keeps its address when the preloader becomes its owner, so
    // the reference holds for as long as preLoader lives.
    const StandInLoader& asked = *loader;
    const auto timers = std::make_shared<StandInTimers>();
    PreLoadManager preLoader(AdType::Rewarded, std::move(loader), std::make_unique<StandInMonitor>(),
                             std::make_unique<StandInQueues>(), std::make_shared<AdsAnalytics>(analytics),
                             std::make_shared<MediatorInfoState>(10, clock, store, *session),
                             std::make_unique<StandInRanking>(), timers);
    const std::optional<AdsConfig> config =
        AdsConfigParser().Parse(Config(AdType::Rewarded, R"({"defaultScreen": {}, "PawnShopHurryTimer": {}})"));
    preLoader.Init(config->MediationConfigs.at(AdType::Rewarded), {a, b}, {});
    Step();
    EXPECT_THAT(asked.loads, testing::IsEmpty()) << "The application's timers are not the preloader's";
    timers->RunOut();
    // The config lists defaultScreen first and a is passed before b, so the order of the locations
    // can only come from the ranking and b only from the queues.
    EXPECT_THAT(asked.loads, ElementsAre("PawnShopHurryTimer from b", "defaultScreen from b"));

    // Only a has been offered an ad, yet the answer must be b, since the given monitor and queues
    // speak for b alone.
    a->Offer();
    const std::optional<AvailableAd> ready = preLoader.TryGetNetworkWithAvailableAd(City);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->rank.networkId, NetworkId("b"));
}

/// A rewarded mediator that notes how it was started.
struct StandInRewarded : IRewardedMediator {
    void Init(const AdTypeMediationConfig& config, const NetworkList<IRewardedNetwork>& adNetworks) override
    {
        // Keeps both counts in one text, so a single comparison shows that Init ran and what it
        // was given.
        started = fmt::format("{} locations, {} networks", config.LocationsConfig.size(), adNetworks.size());
    }
    void Shutdown() override {}
    NetworkList<IRewardedNetwork> AdNetworks() const override { return {}; }
    std::shared_ptr<IRewardedAdRequest> GetRewardedAdRequest(const AdLocation&, WhenValid, std::function<void()>,
                                                             std::function<void()>) override
    {
        return nullptr;
    }

    std::string started;
};

// The facade has to start the very object that the factory made and hand out the same one, which
// the comparison of pointers checks.
TEST_F(Mediators, TheFacadeStartsTheMediatorsThatItsFactoryGives)
{
    /// Gives only a rewarded mediator, and keeps a look at it.
    struct StandInFactory : IMediatorFactory {
        AdMediators Create(ISession&, const std::optional<AdsConfig>&) const override
        {
            // The pointer is noted before ownership moves into the result. Create is const but may
            // still write through given, which points at the test's own variable.
            auto rewarded = std::make_unique<StandInRewarded>();
            *given = rewarded.get();
            return {.Rewarded = std::move(rewarded)};
        }

        StandInRewarded** given;
    };
    StandInRewarded* given = nullptr;
    auto factory = std::make_unique<StandInFactory>();
    // Set before the factory moves into the facade, after which the test learns of the mediator
    // only through this variable.
    factory->given = &given;
    const auto adsAnalytics = std::make_shared<AdsAnalytics>(analytics);
    const VNCore::Ads::Ads ads(
        std::make_unique<AdsConfigProvider>(std::make_unique<TextProvider>(Config(AdType::Rewarded, "{}")),
                                            adsAnalytics, build),
        NetworkFactory({std::make_shared<FakeInitializer>("a", NetworkWrappers{.RewardedWrappers = {a}})}, consent,
                       proxy),
        std::move(factory), session, *proxy);

    ASSERT_TRUE(given);
    EXPECT_EQ(ads.Rewarded(), given);
    EXPECT_EQ(given->started, "1 locations, 1 networks");
}

} // namespace
} // namespace VNCore
