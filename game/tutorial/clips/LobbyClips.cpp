/*
 * Runs the lobby's part of the tutorial from a timeline: some clips hold it until a button is
 * pressed, one blocks a button and one sends a currency value. CreateBehaviour hands a clip's
 * authored settings to a behaviour, and the timeline's callbacks drive it from there. The button
 * clips share ButtonBehaviour and differ in the Rule that they pass to it. A hold sets the
 * timeline's speed to 0 and a press sets it back to 1, so of two holds at the same time the first
 * to end would release both.
 */
#include "game/tutorial/clips/LobbyClips.h"

#include "game/core/flow/ILobby.h"
#include "game/core/onboarding/CurrencyDaoOffline.h"
#include "game/tutorial/clips/HoldingBehaviour.h"

namespace Zarvex {
namespace Onboarding {
namespace {

/// Holds until a lobby button is pressed. Its handler stays on the button for as long as the timeline's run lasts.
class ButtonBehaviour : public HoldingBehaviour {
public:
    struct Rule {
        /// Whether the button loses the handlers that it had.
        bool takesOver;
        // A plain function pointer, so it can capture nothing; the lobby is looked up at the press
        // and passed in.
        void (*act)(ILobby& lobby);
        OnboardingActions action;
    };

    ButtonBehaviour(Timeline& held, Button* awaited, Rule onPress)
        : HoldingBehaviour(held), button(awaited), rule(onPress)
    {
    }

private:
    void OnPlay() override
    {
        // After the press a further OnPlay, as when a paused timeline resumes inside the clip,
        // must not hold again. Without a button nothing could end the hold, so the timeline runs
        // on.
        if (canPlayTimeline || !button)
            return;

        Hold();
        // Clearing comes before adding, or it would remove this handler too.
        if (rule.takesOver)
            button->OnClick.Clear();
        button->OnClick.Add(this, &ButtonBehaviour::OnPressed);
    }

    void OnPressed()
    {
        // Release and report do not depend on a lobby: without one the timeline still goes on and
        // the action is still reported, and only act is skipped.
        Release();
        canPlayTimeline = true;
        if (ILobby* lobby = ILobby::GetInstance())
            rule.act(*lobby);
        OnboardingAnalytics::TriggerAction(rule.action);
    }

    const QPointer<Button> button;
    const Rule rule;
    bool canPlayTimeline = false;
};

struct PlayBehaviour : ButtonBehaviour {
    PlayBehaviour(Timeline& held, Button* playButton)
        : ButtonBehaviour(held, playButton,
                          {.takesOver = true, .act = InitAuction, .action = OnboardingActions::PlayOffline})
    {
    }

    static void InitAuction(ILobby& lobby) { lobby.InitAuction("", true); }
};

struct ClickPawnShopPlayableBehaviour : ButtonBehaviour {
    ClickPawnShopPlayableBehaviour(Timeline& held, Button* pawnShopButton)
        : ButtonBehaviour(held, pawnShopButton,
                          {.takesOver = true, .act = GoToPawnShop, .action = OnboardingActions::OpenPawnShop})
    {
    }

    static void GoToPawnShop(ILobby& lobby) { lobby.OpenPawnShopOnboarding(); }
};

} // namespace
} // namespace Onboarding

namespace {

// Unlike the other two button clips it keeps the button's earlier handlers, so a press runs those
// as well.
struct GoToAuctionOnlinePlayableBehaviour : ButtonBehaviour {
    GoToAuctionOnlinePlayableBehaviour(Timeline& held, Button* playButton)
        : ButtonBehaviour(held, playButton,
                          {.takesOver = false, .act = GoToAuctionOnline, .action = OnboardingActions::PlayOnline})
    {
    }

    static void GoToAuctionOnline(ILobby& lobby) { lobby.OpenProgressionScene(); }
};

} // namespace

namespace Onboarding {
namespace {

struct BlockButtonPlayableBehaviour : ClipBehaviour {
    explicit BlockButtonPlayableBehaviour(Button* blocked) : button(blocked) {}

    void OnGraphStart() override { SetBlocked(true); }
    void OnPause() override { SetBlocked(false); }

    void SetBlocked(bool isBlocked) const
    {
        // The button may be unset, or destroyed while the timeline runs; the QPointer is null
        // then.
        if (button)
            button->SetBlocked(isBlocked);
    }

    const QPointer<Button> button;
};

struct CurrencyOfflineBehaviour : ClipBehaviour {
    explicit CurrencyOfflineBehaviour(IdQuantityPair authored) : value(std::move(authored)) {}

    void OnPlay() override
    {
        GameServices::GetService<SignalDispatcher>()->Dispatch(
            OnCurrencyOfflineSetValuesSignal{.currencyValues = {value}});
    }

    // Taken when the behaviour is made, so a later change to the clip's properties does not reach
    // this run.
    const IdQuantityPair value;
};

} // namespace

std::unique_ptr<ClipBehaviour> PlayPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<PlayBehaviour>(timeline, playButton);
}

std::unique_ptr<ClipBehaviour> ClickPawnShopPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<ClickPawnShopPlayableBehaviour>(timeline, pawnShopButton);
}

} // namespace Onboarding

std::unique_ptr<ClipBehaviour> GoToAuctionOnlinePlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<GoToAuctionOnlinePlayableBehaviour>(timeline, playButton);
}

namespace Onboarding {

std::unique_ptr<ClipBehaviour> BlockButtonPlayableAsset::CreateBehaviour(Timeline&)
{
    return std::make_unique<BlockButtonPlayableBehaviour>(button);
}

std::unique_ptr<ClipBehaviour> CurrencyOfflinePlayableAsset::CreateBehaviour(Timeline&)
{
    return std::make_unique<CurrencyOfflineBehaviour>(IdQuantityPair{currencyId.toStdString(), currencyValue});
}

} // namespace Onboarding
} // namespace Zarvex
