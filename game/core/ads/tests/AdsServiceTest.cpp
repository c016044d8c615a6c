/*
 * Runs the ads service against a mediation with test networks and follows videos from request to
 * show or loss. The fixture records each availability signal, while the test collects the answers
 * of the shows. Together they prove that a video is announced once, shown once and replaced when
 * it is lost.
 */
#include "game/core/ads/AdsService.h"

#include "ads/mediation/tests/MediationTest.h"
#include "framework/signals/SignalDispatcher.h"
#include "game/core/ads/AdLoader.h"

namespace Zarvex {
namespace {

using testing::ElementsAre;
using VNCore::AdLocation;

class GameAdService : public VNCore::MediationTest, public VNCore::Owner {
protected:
    void SetUp() override
    {
        MediationTest::SetUp();
        // The AdsService constructor throws when it finds no dispatcher, so this registration
        // comes before it.
        ServiceLocator::GameServices::RegisterService<GameSignals::SignalDispatcher>(
            std::make_shared<GameSignals::SignalDispatcher>());
        Mediate(VNCore::AdType::Rewarded, R"({"PawnShopHurryTimer": {}})", R"({"loadCutOffTimer": 10})");
        ServiceLocator::GameServices::RegisterService<IAdsService>(std::make_shared<Ads::AdsService>());
        ServiceLocator::GameServices::GetService<GameSignals::SignalDispatcher>()
            ->AddListener<OnAdBecomeAvailableSignal>(this, &GameAdService::OnAvailable);
        Step();
    }

    void OnAvailable(const OnAdBecomeAvailableSignal& signal) { signalled.push_back(signal.AdLocation); }

    static IAdsService& Service() { return *ServiceLocator::GameServices::GetService<IAdsService>(); }

    std::vector<AdLocation> signalled;
};

TEST_F(GameAdService, SignalsEachVideoItKeepsShowsItOnceAndAsksAgainForOneThatWasLost)
{
    AdLoader::RequestAds();
    a->Offer(City);
    a->Offer(Hurry);
    // Both places are filled by now, so this second round requests nothing and the signals stay at
    // two.
    AdLoader::RequestAds();
    Step();
    EXPECT_THAT(signalled, ElementsAre(City, Hurry));

    Service().ShowRewardedVideo(City, [this](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_FALSE(Service().CanShowVideoAd(City));
    a->Close();
    // The first show emptied the place. This one only logs a warning, and its callback is not
    // called.
    Service().ShowRewardedVideo(City, [this](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(CountLogged("Do not have cached ad! defaultScreen"), 1);

    // Losing the video empties the place and starts a new request, which the offer from the other
    // network then fills. That accounts for the third signal.
    a->Lose(Hurry);
    EXPECT_FALSE(Service().CanShowVideoAd(Hurry));
    b->Offer(Hurry);
    EXPECT_TRUE(Service().CanShowVideoAd(Hurry));
    EXPECT_THAT(signalled, ElementsAre(City, Hurry, Hurry));
}

} // namespace
} // namespace Zarvex
