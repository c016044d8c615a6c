/*
 * Runs the real mediation over the fake networks "a" and "b" and checks what the game is told,
 * what analytics record and when ads are asked for again. A test calls Begin, lets a network offer
 * an ad, requests and shows videos, then ends the show by a close or an error. Answers to the game
 * gather in answers, and Fly moves time for loads, caps and retries.
 */
#include "ads/mediation/tests/MediationTest.h"

namespace VNCore {
namespace {

using testing::ElementsAre;
class RewardedVideos : public MediationTest {
protected:
    // The default location needs no entry in the JSON: City gets videos here although only the
    // other location is named.
    void Begin(const std::string& locations = R"({"PawnShopHurryTimer": {}})")
    {
        Mediate(AdType::Rewarded, locations, R"({"loadCutOffTimer": 10})");
        Step();
    }

    void ShowFrom(FakeNetwork& network)
    {
        // Offered before the request, so the video is ready at once and the show starts within
        // this call.
        network.Offer();
        RequestVideos();
        ShowVideo(City);
    }
};

TEST_F(RewardedVideos, AVideoIsCachedShownOnceReportedAndLoadedAgain)
{
    Begin();
    RequestVideos();
    // Nothing is cached yet, so this has no effect and adds no answer.
    ShowVideo(City);
    b->Offer();
    EXPECT_THAT(videos->cached, ElementsAre(City));
    EXPECT_FALSE(videos->CanShowVideoAd(Hurry));

    ShowVideo(City);
    EXPECT_FALSE(videos->CanShowVideoAd(City));
    b->AdClicked.Raise();
    b->Close();
    // The first close ended the show and removed its handlers, so this close and the click after
    // it leave no trace in the expectations below.
    b->Close();
    b->AdClicked.Raise();
    ShowFrom(*a);
    a->Close(false);
    EXPECT_THAT(answers, ElementsAre(true, false));

    // Network "b" is second in the configuration, hence 2, while the session order starts at 0.
    EXPECT_THAT(analytics->Sent("vn_ads_impression", {"vadnetwork", "vadnetwork_order", "vadtype", "vadsession_order"}),
                ElementsAre("b 2 incentivizedInterstitial 0", "a 1 incentivizedInterstitial 1"));
    EXPECT_THAT(analytics->Sent("vn_ads_impression_completed", {"complete"}), ElementsAre("1", "0"));
    EXPECT_THAT(analytics->Sent("vn_ads_impression_clicked", {"vadnetwork"}), ElementsAre("b"));
    EXPECT_EQ(analytics->events["vn_ads_impression"][0]["vcache_request_id"],
              analytics->events["vn_ads_cache_started"][1]["vcache_request_id"]);

    // Cleared so that only loads asked for after both shows are seen.
    a->askedAt.clear();
    Fly(11);
    EXPECT_THAT(a->askedAt, ElementsAre("defaultScreen"));
}

TEST_F(RewardedVideos, TheFirstOfACloseAndAnErrorEndsTheShow)
{
    Begin();
    ShowFrom(*a);
    a->AdRewarded.Raise({City});
    a->showing.Reject(AdNetworkException("E12"));
    // Comes too late to turn the answer into a reward: the error has already ended the show, and
    // the reward raised before it is dropped.
    a->Close();

    ShowFrom(*a);
    a->AdClosed.Raise({City});
    // After the close this adds neither an answer nor a network error, so three shows give only
    // two error codes.
    a->showing.Reject(AdNetworkException("late"));

    b->throwsOnShow = true;
    ShowFrom(*b);
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_THAT(analytics->Sent("vn_ads_network_error", {"network_error_code"}), ElementsAre("E12", "-666"));
}

TEST_F(RewardedVideos, TheCallbackOfAShowThatFailsAtOnceMayAskForTheNext)
{
    Begin();
    a->throwsOnShow = true;
    a->Offer();
    b->Offer();
    RequestVideos();
    // This callback does not write to answers, so the list ends up with only the result of the
    // second show.
    videos->ShowRewardedVideo(City, [this](bool) { RequestVideos(); });

    // Network "a" lost its ad before it threw, so the request made in the callback was given the
    // one from "b".
    ShowVideo(City);
    b->Close();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(RewardedVideos, ACachedVideoMovesToAnotherNetworkOrLeavesTheCacheUntilTheNext)
{
    Begin();
    RequestVideos();
    a->Offer();
    b->Offer();
    a->Lose();
    // The ready request switched to "b" without a second call to whenValid, so the location was
    // noted just once.
    EXPECT_EQ(videos->cached.size(), 1u);
    ShowVideo(City);
    EXPECT_EQ(b->shows, 1);

    RequestVideos();
    a->Offer();
    ASSERT_TRUE(videos->CanShowVideoAd(City));
    // No other ad is left, so the video is invalidated and leaves the cache. Videos asks again at
    // once, and that request waits for the offer from "b".
    a->Lose();
    EXPECT_FALSE(videos->CanShowVideoAd(City));
    b->Offer();
    EXPECT_TRUE(videos->CanShowVideoAd(City));
}

TEST_F(RewardedVideos, ALocationWithoutConfigurationTakesTheDefaultOnesPlace)
{
    Begin("{}");
    a->Offer();
    RequestVideos();
    // Both requests fall back to defaultScreen, where the second one displaced the first.
    EXPECT_FALSE(videos->CanShowVideoAd(City));

    ShowVideo(Hurry);
    EXPECT_THAT(analytics->Sent("vn_ads_impression", {"game_location", "vadlocation"}),
                ElementsAre("PawnShopHurryTimer defaultScreen"));
}

TEST_F(RewardedVideos, WithoutADefaultLocationTheOthersStillGetVideos)
{
    // With an empty list of networks the default cannot serve, so City gets a dummy request while
    // Hurry has its own configuration.
    Begin(R"({"defaultScreen": {"networks": []}, "PawnShopHurryTimer": {}})");
    RequestVideos();
    a->Offer(Hurry);
    EXPECT_THAT(videos->cached, ElementsAre(Hurry));
}

TEST_F(RewardedVideos, ACapHoldsBackLoadsAndShowsUntilASlotFrees)
{
    Begin(R"({"defaultScreen": {"cap": {"amount": 1, "period": 0.02}}, "PawnShopHurryTimer": {}})");
    a->loading.Resolve();
    ShowFrom(*a);
    // Closing also settles the network's task, and that is what counts the show against the cap.
    a->Close();
    Fly(15);
    EXPECT_THAT(analytics->Sent("vn_ads_cache_denied", {"cap"}), ElementsAre("0"));

    a->Offer();
    RequestVideos();
    // Makes 15 + 55 = 70 seconds since the show, just short of the period of 0.02 hours, or 72
    // seconds. The next 4 seconds pass it.
    Fly(55);
    EXPECT_FALSE(videos->CanShowVideoAd(City));
    Fly(4);
    EXPECT_TRUE(videos->CanShowVideoAd(City));
}

TEST_F(RewardedVideos, ACriterionThatThrowsIsAskedAgainAfterFiveSeconds)
{
    // Throws when first asked and agrees from then on. It sets no expiry, so the time of the retry
    // comes from the mediator alone.
    struct Moody : IExpirableShowAdCriterion {
        bool CanShowAd(const AdLocation&, const AdLocation&, std::optional<TimeSpan>&,
                       const IReadOnlyMediatorInfoState&) const override
        {
            return std::exchange(wasAsked, true) ? true : throw std::runtime_error("not now");
        }

        mutable bool wasAsked = false;
    };
    // Must be set before Begin, which hands the criteria to the new mediation.
    gameCriteria.RewardedShowAdCriterion = std::make_shared<Moody>();
    Begin();
    a->Offer();
    videos->RequestVideoAd(City);

    Fly(4);
    EXPECT_THAT(analytics->Sent("vn_ads_impression_denied", {"ad_available", "game_criteria"}), ElementsAre("1 0"));
    EXPECT_FALSE(videos->CanShowVideoAd(City));
    // Six seconds in all, past the retry at five; the check after four came before it.
    Fly(2);
    EXPECT_TRUE(videos->CanShowVideoAd(City));

    // Shutdown cancels the ready request, whose finish callback takes the video out of the cache.
    proxy->ShutdownEvent.Raise();
    EXPECT_FALSE(videos->CanShowVideoAd(City));
}

// The game hears of the failure first, so that it may ask for the next video before the locations load again.
TEST_F(RewardedVideos, AFailedShowCallsBackThenLoadsAgainAndOnlyThenReportsTheError)
{
    /// Notes when the mediation asks which locations to load again.
    struct Probe : FakeNetwork {
        using FakeNetwork::FakeNetwork;

        AdLocations GetAffectedLocations(const AdLocation& location) const override
        {
            // Must be set before the first show ends, because the reload after it leads here.
            heard();
            return FakeNetwork::GetAffectedLocations(location);
        }

        std::function<void()> heard;
    };
    const auto probe = std::make_shared<Probe>("a");
    // Replaced before Begin, since Mediate wraps the network that the member points to at that
    // time.
    a = probe;
    Begin();

    std::vector<std::string> order;
    const auto note = [&](const std::string& what) {
        order.push_back(fmt::format("{} after {} errors", what, analytics->events["vn_ads_network_error"].size()));
    };
    probe->heard = [&] { note("reload"); };
    for (const bool throwsAtOnce : {false, true}) {
        SCOPED_TRACE(throwsAtOnce ? "throws at once" : "fails later");
        order.clear();
        const std::size_t errorsBefore = analytics->events["vn_ads_network_error"].size();
        probe->throwsOnShow = throwsAtOnce;
        probe->Offer();
        RequestVideos();
        videos->ShowRewardedVideo(City, [&](bool rewarded) { note(rewarded ? "reward" : "no reward"); });
        // A network that throws at once has already failed inside ShowRewardedVideo, which leaves
        // nothing to reject.
        if (!throwsAtOnce)
            probe->showing.Reject(AdNetworkException("E12"));

        // The first round expects "no reward after 0 errors", the second "no reward after 1
        // errors", because the events add up over both.
        const std::string before = std::to_string(errorsBefore);
        EXPECT_THAT(order, ElementsAre("no reward after " + before + " errors", "reload after " + before + " errors"));
        EXPECT_EQ(analytics->events["vn_ads_network_error"].size(), errorsBefore + 1);
    }
}

} // namespace
} // namespace VNCore
