#include "ads/mediation/tests/MediationTest.h"
#include "framework/utilities/Errors.h"

namespace VNCore {
namespace {

using testing::ElementsAre;
using Mediators = MediationTest;

struct FakeBanner : IBannerAdNetworkWrapper {
    explicit FakeBanner(std::string name) : id(std::move(name)) {}

    VNCore::Ads::NetworkId NetworkId() const override { return id; }
    void HideAd() override { isUp = false; }

    Task<> ShowAd(const AdLocation&, BannerPosition) override
    {
        if (!hasAd)
            return Promise<>::Rejected(std::runtime_error(id + " is empty"));
        isUp = true;
        return Promise<>::Resolved();
    }

    std::string id;
    bool hasAd = true;
    bool isUp = false;
};

TEST_F(Mediators, EveryAttemptAtAnInterstitialClosesOnce)
{
    Mediate(AdType::Interstitial, R"({"defaultScreen": {"ignoreCutOff": true}})");
    int closes = 0;
    const auto show = [&] { GetAds().Interstitial()->ShowAd(Hurry, [&] { ++closes; }); };

    show();
    Fly(31);
    show();
    EXPECT_THAT(analytics->Sent("vn_ads_impression_denied", {"time_to_first_ad"}), ElementsAre("0"));
    EXPECT_THAT(analytics->Sent("vn_ads_lost_impression", {"vadlocation"}), ElementsAre("defaultScreen"));

    a->Offer();
    show();
    EXPECT_EQ(closes, 2);
    a->Close();

    b->throwsOnShow = true;
    b->Offer();
    show();
    EXPECT_EQ(closes, 4);
    EXPECT_THAT(analytics->Sent("vn_ads_impression", {"vadnetwork", "vadsession_loc_order"}),
                ElementsAre("a 0", "b 1"));
    EXPECT_THAT(analytics->Sent("vn_ads_network_error", {"vadnetwork"}), ElementsAre("b"));
}

TEST_F(Mediators, WithoutADefaultLocationAnImpressionIsLost)
{
    const std::string locations = R"({"defaultScreen": {"networks": []}, "elsewhere": {}})";
    Mediate(AdType::Interstitial, locations);
    bool isClosed = false;
    GetAds().Interstitial()->ShowAd(Hurry, [&] { isClosed = true; });
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(GetAds().DevTools().DevInterstitial()->HasAvailableAd(Hurry));

    Mediate(AdType::Banner, locations);
    GetAds().Banner()->ShowAd(Hurry, BannerPosition::TOP);
    EXPECT_THAT(analytics->Sent("vn_ads_lost_impression", {"vadtype"}), ElementsAre("interstitial", "banner"));
}

TEST_F(Mediators, ABannerReplacesThatOfAnotherNetworkOnly)
{
    const auto first = std::make_shared<FakeBanner>("a");
    const auto second = std::make_shared<FakeBanner>("b");
    StartAds(Config(AdType::Banner, "{}"),
             {std::make_shared<FakeInitializer>("a", NetworkWrappers{.BannerWrappers = {first, second}})});
    const auto bannersAfterShow = [&] {
        GetAds().Banner()->ShowAd(City, BannerPosition::TOP);
        return std::pair(first->isUp, second->isUp);
    };

    EXPECT_EQ(bannersAfterShow(), std::pair(true, false));
    EXPECT_EQ(bannersAfterShow(), std::pair(true, false));
    session->SessionStart.Raise(*session);
    first->hasAd = false;
    EXPECT_EQ(bannersAfterShow(), std::pair(false, true));
    second->hasAd = false;
    EXPECT_EQ(bannersAfterShow(), std::pair(false, true));
    EXPECT_EQ(CountLogged("a is empty"), 1);

    GetAds().Banner()->HideAd();
    EXPECT_FALSE(second->isUp);
    EXPECT_THAT(analytics->Sent("vn_ads_impression", {"vadnetwork_order", "vadsession_order", "vaduser_order"}),
                ElementsAre("2 1 1", "2 2 2", "3 1 3"));
}

TEST_F(Mediators, OneThatCannotStartStopsNeitherTheOthersNorTheGame)
{
    const NetworkWrappers wrappers{.RewardedWrappers = {a}, .InterstitialWrappers = {a}};
    StartAds(R"({"networks": [{"name": "unknown", "type": ["interstitial"], "interstitialWeight": 1},
                              {"name": "a", "type": ["incentivizedInterstitial", "interstitial"],
                               "incentivizedInterstitialBackfillPriority": 0}]})",
             {std::make_shared<FakeInitializer>("a", wrappers)});
    EXPECT_EQ(CountLogged("Invalid network config. The network a must"), 1);

    RequestVideos();
    Fly(11);
    a->Offer();
    EXPECT_FALSE(videos->CanShowVideoAd(City));
    EXPECT_THAT(analytics->Sent("vn_ads_request", {"vadtype", "vadnetwork"}), ElementsAre("interstitial a"));
}

TEST_F(Mediators, TheFacadeNamesTheFirstOfItsMissingCollaborators)
{
    const auto create = [this](bool hasConfigs, bool hasSession) {
        const auto adsAnalytics = std::make_shared<AdsAnalytics>(analytics);
        auto configs =
            hasConfigs ? std::make_unique<AdsConfigProvider>(std::make_unique<TextProvider>("{}"), adsAnalytics, build)
                       : nullptr;
        VNCore::Ads::Ads(std::move(configs), NetworkFactory({}, consent, proxy),
                         MediatorFactory(gameCriteria, adsAnalytics), hasSession ? session : nullptr, *proxy);
    };
    for (const auto& [hasConfigs, hasSession, named] : {std::tuple{false, false, "sessionManager"},
                                                        {true, false, "sessionManager"},
                                                        {false, true, "configProvider"}}) {
        EXPECT_THAT([&] { create(hasConfigs, hasSession); },
                    testing::ThrowsMessage<ArgumentNullException>(testing::HasSubstr(fmt::format("\"{}\"", named))));
    }
}

} // namespace
} // namespace VNCore
