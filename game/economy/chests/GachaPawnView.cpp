/*
 * Drives the chest bar: it reads counts and tokens from the controller, shows them, and takes a
 * tap on the button through to the reveal. Start, OnEnable, the controller's event and the end of
 * onboarding lead to the same refresh. An opening either passes its rewards on by signal or ends
 * in a notice, and then refreshes the bar.
 */
#include "game/economy/chests/GachaPawnView.h"

#include "framework/logging/VNDebug.h"
#include "game/core/flow/ILobby.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "game/core/player/CurrencyModel.h"
#include "modules/localization/TextLocalize.h"

#include <QScopedValueRollback>

namespace Zarvex::Gacha {
namespace {

constexpr double NoticeSeconds = 6;

} // namespace

void GachaPawnView::Start()
{
    gachaController = GameServices::GetService<IGachaController>();
    if (!gachaController)
        return Object().Destroy();

    gachaController->OnUpdateGacha.Add(this, &GachaPawnView::RefreshInterface);
    // The bar comes in once the tutorial is over, which may be while the lobby is up.
    GameServices::GetService<SignalDispatcher>()->AddListener<OnOnboardingFinishedSignal>(
        this, &GachaPawnView::RefreshInterface);
    if (claimButton)
        claimButton->OnClick.Add(this, &GachaPawnView::OpenChest);
    RefreshInterface();
}

void GachaPawnView::OnEnable()
{
    // The view can be enabled before Start has fetched the controller.
    if (gachaController)
        RefreshInterface();
}

Task<> GachaPawnView::RefreshInterfaceAsync()
{
    const int count = co_await gachaController->GetGachaAmount(GachaType);
    if (pawnGachaCounterText)
        pawnGachaCounterText->SetText(std::to_string(count));
    // The exchange yields the count of the last refresh. Going from 1 to 2 plays the animation and
    // going from 2 to 1 does not; the first refresh has no earlier count and compares the new one
    // with itself, so it stays quiet.
    if (std::exchange(previewChestAmount, count).value_or(count) < count)
        animator->SetTrigger("BarComplete");
    if (claimButton)
        claimButton->SetInteractable(count > 0);

    // This must come before the token label is set: it fills the values that the two getters below
    // read, which are 0 until then.
    const float progress = co_await gachaController->GetGachaPawnProgression();
    if (progressionSlider)
        progressionSlider->SetValue(progress);
    if (progressionSliderText) {
        progressionSliderText->SetText(fmt::format("{}/{}", gachaController->GetGachaPawnCurrentTokens(),
                                                   gachaController->GetGachaPawnTargetTokens()));
    }

    if (OnboardingDAO().HasFinishedOnboarding())
        Show();
}

Task<> GachaPawnView::OpenChest()
{
    if (openning)
        co_return;
    // Resets the flag on every way out, exceptions included. A second tap during any of the awaits
    // below returns at once.
    const QScopedValueRollback oneAtATime(openning, true);
    const int chests = co_await gachaController->GetGachaAmount(GachaType);
    if (chests <= 0)
        co_return;
    ShowNotice("");

    std::optional<GachaApiClient::GachaChestRewardsResponse> rewards;
    ShowOpening(true);
    try {
        rewards = co_await gachaController->OpenGachaChest(GachaType);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    ShowOpening(false);
    if (!rewards) {
        VNDebug::LogError("[GachaPawnView] Could not open gacha chest.");
        // The server may have opened it all the same, and only its answer was lost: what it holds now tells.
        GameServices::GetService<CurrencyModel>()->InvalidateCache();
        AnnounceSoftCurrency();
        std::optional<int> left;
        try {
            // The controller drops its chest list after each attempted opening, so this count is
            // read afresh and can be held against the one taken before.
            left = co_await gachaController->GetGachaAmount(GachaType);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
        // With 2 chests before, 1 left means that the opening went through unseen. 2 left, or a
        // count that could not be read, shows the other notice.
        ShowNotice(left && *left < chests ? "GachaOpenedUnseen" : "GachaNotOpened");
        co_await RefreshInterfaceAsync();
        co_return;
    }

    if (ILobby* lobby = ILobby::GetInstance())
        co_await lobby->OpenGachaOpenScene();
    // Sent only after the lobby's scene has been awaited, since GachaOpenBoxView starts listening
    // in its Awake and would miss an earlier signal.
    GameServices::GetService<SignalDispatcher>()->Dispatch(GachaOpenBoxSignal{.Rewards = *rewards});
    VNDebug::Log("[GachaPawnView] OpenChest result=" + rewards->ToString());
    co_await RefreshInterfaceAsync();
}

Task<> GachaPawnView::ShowNotice(std::string key)
{
    if (!noticeText)
        co_return;
    const int notice = ++notices;
    noticeText->Object().SetActive(!key.empty());
    if (key.empty())
        co_return;
    noticeText->Object().Get<TextLocalize>()->SetKey(key);
    co_await Seconds(NoticeSeconds);
    // Only the latest notice may hide the label. If notice 1 appears at 0 s and notice 2 at 4 s,
    // the first wakes at 6 s, finds 2 in the counter and leaves the label up until 10 s.
    if (notice == notices)
        noticeText->Object().SetActive(false);
}

// An answer may take as long as a request may, and a button that looked ready meanwhile would seem to have missed the
// tap. The next refresh makes it ready again.
void GachaPawnView::ShowOpening(bool opening)
{
    if (opening && claimButton)
        claimButton->SetInteractable(false);
    if (std::exchange(isOpening, opening) != opening)
        Q_EMIT isOpeningChanged();
}

void GachaPawnView::Show()
{
    if (showAndHideAnimation)
        animator->SetTrigger("Show");
}

void GachaPawnView::Hide()
{
    if (showAndHideAnimation)
        animator->SetTrigger("Hide");
}

} // namespace Zarvex::Gacha
