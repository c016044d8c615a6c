/*
 * Puts every adapter through the same scripted life, once for rewarded videos and once for
 * interstitials. It begins without fill, goes through four shows that end in different ways, and
 * closes with one more good show. Before each show both locations must have an ad; after it the
 * test checks what each location has left, that one answer came, and which analytics events were
 * sent. The flags in the table say where adapters may differ.
 */
#include "ads/networks/tests/NetworksTest.h"
#include "platform/ads/standin/SampleAds.h"

namespace VNCore {
namespace {

struct Adapter {
    std::string network;
    /// Whether locations with one placement also have one ad between them.
    bool sharesAds;
    /// Whether the SDK can tell a failed show from a skipped one.
    bool reportsFailedShows;
};

const Adapter Adapters[] = {
    {"adx", true, false},
    {"adcolony", true, false},
    {"applovin-1", true, true},
    {"vungle", true, false},
    {"supersonic", true, true},
    {"chartboost", true, true},
    {"facebookaudience", false, true},
    {"kestrelads", true, true},
};

/// One adapter of one ad type as the only network of two locations, behind the real mediator.
class AdapterContract : public NetworksTest, public testing::WithParamInterface<std::tuple<Adapter, AdType>> {
protected:
    const Adapter& adapter = std::get<Adapter>(GetParam());
    const bool isRewarded = std::get<AdType>(GetParam()) == AdType::Rewarded;

    void Mediate()
    {
        const std::string type = AdTypeConverter::AdTypeToString(std::get<AdType>(GetParam()));
        Json config;
        config["configs"][type] = {{"loadCutOffTimer", 10}, {"cutOffTimer", 0}, {"timeToFirstAd", 0}};
        config["networks"][0] = {{"name", adapter.network}, {"type", {type}}, {"networkParams", AllParameters()}};
        // The section for rewarded videos bears the type's own name, the one for interstitials a
        // fixed plural.
        config["types"][isRewarded ? type : "interstitials"][Hurry.Name()] = Json::object();
        StartAds(config.dump(), CreateNetworkInitializers(build));
        RequestVideos();
    }

    bool HasAd(const AdLocation& location)
    {
        return isRewarded ? videos->CanShowVideoAd(location)
                          : GetAds().DevTools().DevInterstitial()->HasAvailableAd(location);
    }

    /// Some adapters leave a failed load to the loader, which gives up after four minutes.
    bool EveryLocationGetsAnAd()
    {
        // At most 120 steps of 5 are flown, 600 in all, and the loop stops as soon as both
        // locations have an ad. The question is asked again below, so running out of steps yields
        // false.
        for (int waits = 0; waits < 120 && !(HasAd(City) && HasAd(Hurry)); ++waits)
            Fly(5);
        return HasAd(City) && HasAd(Hurry);
    }

    void Show(const AdLocation& location, const std::string& script)
    {
        Script("show", script);
        // Earlier answers are dropped so that ExpectOneAnswer counts this show's alone.
        answers.clear();
        if (isRewarded)
            ShowVideo(location);
        else
            GetAds().Interstitial()->ShowAd(location, [this] { answers.push_back(false); });
        videos->RequestVideoAd(location);
    }

    // Compares with a list of one, so a missing answer fails as surely as a second one. After the
    // "reward" script a rewarded video must answer true, but an interstitial false, as its
    // callback has no reward to report.
    void ExpectOneAnswer(bool isRewardEarned)
    {
        Fly(6);
        EXPECT_EQ(answers, std::vector{isRewarded && isRewardEarned});
    }
};

TEST_P(AdapterContract, EveryShowEndsOnceAndEveryLocationGetsAnAdAgain)
{
    // Set before Mediate, so that the very first loads already find no ad.
    Script("fill", false);
    Mediate();
    Fly(30);
    EXPECT_FALSE(HasAd(City) || HasAd(Hurry));
    Script("fill", true);

    for (const std::string script : {"reward", "skip", "error", "lost"}) {
        SCOPED_TRACE(script);
        ASSERT_TRUE(EveryLocationGetsAnAd());
        analytics->events.clear();
        // The ads vanish after the mediator has seen them, so it still tries to show one that is
        // no longer there.
        if (script == "lost")
            Platform::DropSampleAds();

        Show(City, script);
        EXPECT_FALSE(HasAd(City));
        // Where the ad is shared, the show at City uses up Hurry's as well. In the table only
        // facebookaudience has an ad for each location, so there Hurry must keep its own.
        EXPECT_EQ(HasAd(Hurry), !adapter.sharesAds);
        ExpectOneAnswer(script == "reward");
        if (adapter.reportsFailedShows) {
            const bool hasFailed = script == "error" || script == "lost";
            // The flag converts to 0 or 1, so this asks for exactly one event or none. The two
            // lines together demand that a show counts as either failed or completed, not both.
            EXPECT_EQ(analytics->events["vn_ads_network_error"].size(), hasFailed);
            EXPECT_EQ(analytics->events["vn_ads_impression_completed"].size(), !hasFailed);
        }
    }

    // The last round lost its ads, so one more rewarded show proves that the adapter has
    // recovered.
    ASSERT_TRUE(EveryLocationGetsAnAd());
    Show(City, "reward");
    ExpectOneAnswer(true);
}

INSTANTIATE_TEST_SUITE_P(Networks, AdapterContract,
                         testing::Combine(testing::ValuesIn(Adapters),
                                          testing::Values(AdType::Rewarded, AdType::Interstitial)),
                         [](const auto& test) {
                             const std::string network = std::get<Adapter>(test.param).network;
                             // Test names may not contain a dash, so "applovin-1" is cut to
                             // "applovin". Without a dash, find gives npos and the whole name is
                             // kept.
                             return network.substr(0, network.find('-')) + EnumName(std::get<AdType>(test.param));
                         });

} // namespace
} // namespace VNCore
