/*
 * Counts down on unscaled time, then holds the pop-up open until it is closed.
 */
#include "ads/networks/dummy/RewardedDummyAd.h"

namespace VNCore::Ads {

Task<> RewardedDummyAd::Show(AdLocation location, std::function<void(const AdLocation&, bool)> callback)
{
    popup.SetActive(true);
    // A click left over from the previous show would end this countdown at once.
    buttonClicked = false;

    float time = adTime;
    for (; time >= 0 && !buttonClicked; time -= Time::UnscaledDelta()) {
        progressBar->SetFillAmount(time / adTime);
        timeRemaining->SetText(fmt::format("{:02}", std::lround(time)));
        co_await EndOfFrame();
    }
    // Taken before the wait below, whose click would otherwise make every show look interrupted.
    const bool adInterrupted = buttonClicked;

    progressBar->SetFillAmount(0);
    timeRemaining->SetText("OK!");
    co_await Until([this] { return buttonClicked; });
    popup.SetActive(false);
    callback(location, !adInterrupted);
}

} // namespace VNCore::Ads
