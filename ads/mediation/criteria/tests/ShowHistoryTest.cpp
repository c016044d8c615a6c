/*
 * Checks the show history and the interstitial criteria that read it by moving the clock by hand.
 * Some tests write JSON under the history's key and build a history from it, others build a second
 * history on the same store to act out a restart. The last test puts parsed configuration,
 * factory, criteria and history together and probes the milliseconds around each limit.
 */
#include "ads/mediation/criteria/MediatorInfoState.h"
#include "ads/mediation/tests/MediationTest.h"
#include "framework/storage/VNObjectSerializer.h"

namespace VNCore {
namespace {

using namespace std::chrono_literals;
using ShowHistory = MediationTest;

// The text is parsed first, so what lands in the store is JSON of the given shape and not a quoted
// string. It must be called before the history is built, since the history reads the store only in
// its constructor.
void Store(const std::string& json)
{
    VNObjectSerializer::Instance()->SerializeAndSave("_MediatorInfoState", Json::parse(json));
}

void Pass(TimeSpan span)
{
    Time::SetWallClock(Time::UtcNow() + span);
}

TEST_F(ShowHistory, LifetimeCountsAndTheNewestTimesSurviveARestart)
{
    const DateTime first = Time::UtcNow();
    {
        // The inner scope ends this history before the next one is built, so the second can know
        // only what was stored.
        MediatorInfoState history(2, clock, store, *session);
        // The shows fall at minutes 0, 1, 2 and 3, and the clock ends at minute 4. City therefore
        // has 3 shows, and the last ad is one minute old.
        for (const AdLocation& location : {City, Hurry, City, City}) {
            history.UpdateAdShowInfo(AdType::Rewarded, location);
            Pass(1min);
        }
        EXPECT_EQ(history.GetAdsCountInSession(AdType::Rewarded, City), 3);
        EXPECT_EQ(history.GetTimeSinceLastAdInSession(), 1min);
        session->SessionStart.Raise(*session);
        EXPECT_EQ(history.GetAdsCountInSession(AdType::Rewarded), 0);
        EXPECT_FALSE(history.GetTimeSinceLastAdInSession());
    }

    const MediatorInfoState history(2, clock, store, *session);
    EXPECT_EQ(history.GetAdsCountInLifetime(AdType::Rewarded), 4);
    EXPECT_EQ(history.GetAdsCountInLifetime(AdType::Interstitial), 0);
    // City was shown at minutes 0, 2 and 3, but only two times are remembered, so the oldest is
    // gone. The lifetime count above still includes it.
    EXPECT_THAT(history.GetAdsTimestampsInInterval(AdType::Rewarded, City, 1h),
                testing::ElementsAre(first + 2min, first + 3min));
}

TEST_F(ShowHistory, ItKeepsToTheClockAndTheStoreThatItIsGiven)
{
    // Time stands still here unless the test changes it, which makes the exact timestamp in the
    // saved text predictable.
    struct Clock : ITimeService {
        DateTime UtcNow() const override { return now; }
        DateTime now = std::chrono::sys_days(std::chrono::year(2001) / 2 / 3);
    };
    struct Store : IVNObjectSerializer {
        void ReportUnreadable(const std::string&, const std::string&) override {}
        void IsReadable(const std::string&, std::string_view) override {}
        void Save(const std::string& key, const std::string& json) override { texts[key] = json; }
        std::string Load(const std::string& key) override { return texts[key]; }
        std::map<std::string, std::string> texts;
    };
    const auto givenClock = std::make_shared<Clock>();
    const auto givenStore = std::make_shared<Store>();
    givenStore->texts["_MediatorInfoState"] =
        R"([{"AdType": "Rewarded", "AdLocation": "defaultScreen", "AdsInLifetime": 4, "Timestamps": []}])";

    MediatorInfoState history(10, givenClock, givenStore, *session);
    EXPECT_EQ(history.GetAdsCountInLifetime(AdType::Rewarded), 4);
    history.UpdateAdShowInfo(AdType::Rewarded, City);
    givenClock->now += 1h;
    EXPECT_EQ(history.GetTimeSinceLastAdInSession(), 1h);
    // The restored record has no times, so a list with exactly this one time can only come from
    // the new show.
    EXPECT_THAT(givenStore->texts["_MediatorInfoState"], testing::HasSubstr(R"(["2001-02-03T00:00:00Z"])"));
    EXPECT_TRUE(store->LoadAndDeserialize<Json>("_MediatorInfoState").is_null()) << "The library's store is left alone";
}

TEST_F(ShowHistory, DamagedRecordsAreSkippedAndTheRestIsKept)
{
    // The damaged or unusable records all carry 100, so one that slipped through would show in the
    // sum. Only the first record of location b counts: 3, not 103. It has no timestamps, which is
    // no damage.
    Store(R"([7, {"AdType": "Rewarded", "AdLocation": "", "AdsInLifetime": 100},
              {"AdType": "Poster", "AdLocation": "a", "AdsInLifetime": 100},
              {"AdType": "Rewarded", "AdLocation": "a", "AdsInLifetime": 100, "Timestamps": ["soon"]},
              {"AdType": "Rewarded", "AdLocation": "b", "AdsInLifetime": 3},
              {"AdType": "Rewarded", "AdLocation": "b", "AdsInLifetime": 100}])");
    EXPECT_EQ(MediatorInfoState(std::numeric_limits<int>::max(), clock, store, *session)
                  .GetAdsCountInLifetime(AdType::Rewarded),
              3);

    // Valid JSON of the wrong shape, an object instead of a list, gives an empty history and no
    // exception.
    Store(R"({"not": "a list"})");
    EXPECT_EQ(MediatorInfoState(10, clock, store, *session).GetAdsCountInLifetime(AdType::Rewarded), 0);
}

TEST_F(ShowHistory, EachCriterionTurnsAtItsExactMoment)
{
    const auto config = AdsConfigParser().Parse(Config(
        AdType::Interstitial,
        R"({"defaultScreen": {"cap": {"amount": 2, "period": 1}}, "PawnShopHurryTimer": {"ignoreCutOff": true}})"));
    const auto criteria =
        CriteriaFactory({}, clock).CreateInterstitialCriteria(*config->Find(AdType::Interstitial)).show;
    MediatorInfoState history(10, clock, store, *session);
    // Moves the clock first, then joins the names of all criteria that refuse. An empty text means
    // that the ad may show.
    const auto refusalsAfter = [&](TimeSpan span, const AdLocation& location) {
        Pass(span);
        std::string names;
        for (const auto& criterion : criteria)
            names += criterion->CanShowAd(location, location, history) ? "" : EnumName(criterion->Type);
        return names;
    };

    // The limit itself is still refused, and one millisecond more is enough.
    EXPECT_EQ(refusalsAfter(30s, City), "TimeToFirstAd");
    EXPECT_EQ(refusalsAfter(1ms, City), "");

    // A rewarded ad at another location starts the gap for interstitials at City. Hurry ignores
    // the cut-off, so it is free at the same moment.
    history.UpdateAdShowInfo(AdType::Rewarded, Hurry);
    EXPECT_EQ(refusalsAfter(60s, City), "CutOffInSeconds");
    EXPECT_EQ(refusalsAfter(0s, Hurry), "");
    EXPECT_EQ(refusalsAfter(1ms, City), "");

    // Call this show's time T. The second show comes at T + 30 min and fills the cap of 2. At T +
    // 1 h - 1 ms both still count, and at T + 1 h the first drops out.
    history.UpdateAdShowInfo(AdType::Interstitial, City);
    EXPECT_EQ(refusalsAfter(30min, City), "");
    history.UpdateAdShowInfo(AdType::Interstitial, City);
    EXPECT_EQ(refusalsAfter(30min - 1ms, City), "Cap");
    EXPECT_EQ(refusalsAfter(1ms, City), "");

    // A new session brings back the initial wait. The cut-off is silent because the last show of
    // the old session is forgotten.
    session->SessionStart.Raise(*session);
    EXPECT_EQ(refusalsAfter(0s, City), "TimeToFirstAd");
}

} // namespace
} // namespace VNCore
