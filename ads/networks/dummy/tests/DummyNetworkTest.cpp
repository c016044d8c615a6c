/*
 * Runs the dummy network through the ads setup, and checks the delays and rewards of its videos
 * and the filling, clearing and disposal of a native view.
 */
#include "ads/mediation/native/NativeAdObject.h"
#include "ads/mediation/tests/AdsFixture.h"
#include "ads/networks/AdNetworks.h"
#include "engine/device/Resources.h"
#include "tests/harness/server/ServerHarness.h"

namespace VNCore {
namespace {

class DummyNetwork : public AdsFixture<ServerHarness> {
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        build.adsConfigOrigin = AdsConfigOrigin::Dummy;
        StartAds(JsonFileProviderFactory::Create(build), CreateNetworkInitializers(build));
    }

    double SecondsToNextVideo()
    {
        const double start = Time::Unscaled();
        videos->RequestVideoAd(City);
        StepUntil([this] { return videos->CanShowVideoAd(City); });
        return Time::Unscaled() - start;
    }
};

TEST_F(DummyNetwork, ItsVideoRewardsOnlyAfterTheCountdown)
{
    EXPECT_NEAR(SecondsToNextVideo(), 2, 0.2);
    ShowVideo(City);
    EXPECT_EQ(TextOf("timeRemaining"), "05");
    // Closed at the start of the countdown, so this show is answered with false. The preparation
    // before it was the first and took 2 seconds; the next takes 5.
    Tap("adCloseButton");

    EXPECT_NEAR(SecondsToNextVideo(), 5, 0.2);
    EXPECT_FALSE(FindVisible("popup"));
    ShowVideo(City);
    // Six seconds outlast the countdown of five, yet the second answer waits for the tap, so the
    // list still holds one entry.
    StepFor(6);
    EXPECT_EQ(TextOf("timeRemaining"), "OK!");
    EXPECT_EQ(answers.size(), 1u);
    Tap("adCloseButton");
    Step(2);
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(DummyNetwork, ItsNativeAdFillsAViewAndIsClearedAtTheActualLocation)
{
    INativeAds& native = *GetAds().Native();
    auto* view = Instantiate<NativeAdObject>(Resources::LoadTemplate("NativeAdFixture"));
    int disposals = 0;
    view->Set({}, [&] { ++disposals; });
    StepFor(1);

    EXPECT_EQ(native.ShowAd(Hurry, *view, {}), view);
    EXPECT_EQ(TextOf("title"), "Also, Vendrel Rules");
    EXPECT_EQ(TextOf("callToActionButton"), "Dummy CTA");
    EXPECT_TRUE(native.HasAvailableAd(Hurry));

    // The view was requested for Hurry but filled at City, so clearing Hurry leaves the picture
    // and clearing City removes it.
    native.ClearAd(Hurry);
    EXPECT_TRUE(view->MediaView->GetImage());
    native.ClearAd(City);
    EXPECT_FALSE(view->MediaView->GetImage());

    view->Dispose();
    // Destroying a view that is already disposed must not run the disposal callback again.
    view->Object().DestroyImmediate();
    EXPECT_EQ(disposals, 1);
}

} // namespace
} // namespace VNCore
