/*
 * Shows on the lobby's badge whether the pawn shop has something to collect or to sell.
 * UpdateState asks the model and hands one of three states to SetBadge, which turns it into an
 * animator trigger. It runs on enabling, on pawn shop updates, when focus is lost and when the
 * nearest sale ends. While pawnShopFocus is set, SetBadge shows None whatever it is given.
 */
#include "game/shell/lobby/PawnShopNotificationBadge.h"

#include "engine/animation/Animator.h"
#include "game/core/flow/ILobby.h"
#include "game/core/flow/SceneNames.h"
#include "game/economy/pawnshop/IPawnShopModel.h"
#include "game/economy/pawnshop/PawnShopSignals.h"

namespace Zarvex {
namespace {

// Empty when no sale is running. The first unfinished timer is compared with itself; with ends at
// 12:05 and 12:03, earliest goes from 12:05 to 12:03.
std::optional<DateTime> NextSaleEnd(const SellTimers& timers)
{
    std::optional<DateTime> earliest;
    for (const SellTimer& timer : timers) {
        if (!timer->Finished())
            earliest = std::min(timer->TimerEnd, earliest.value_or(timer->TimerEnd));
    }
    return earliest;
}

} // namespace

void PawnShopNotificationBadge::OnEnable()
{
    SetBadge(notificationBadge::None);
    UpdateState();

    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    dispatcher->AddListener<OnLobbyPawnShopGainFocus>(this, &PawnShopNotificationBadge::OnGainFocus);
    dispatcher->AddListener<OnLobbyPawnShopLoseFocus>(this, &PawnShopNotificationBadge::OnLoseFocus);
    dispatcher->AddListener<OnUpdatePawnShopSignal>(this, &PawnShopNotificationBadge::UpdateState);
    // The pawn shop's own close button sends no signal.
    Scenes::Unloaded().Add(this, [this](const std::string& sceneName) {
        // The focus check skips a second update when the signal has already come.
        if (sceneName == SceneNameConstants::PawnShopUI && pawnShopFocus)
            OnLoseFocus();
    });
}

void PawnShopNotificationBadge::OnDisable()
{
    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    dispatcher->RemoveListener<OnLobbyPawnShopGainFocus>(this, &PawnShopNotificationBadge::OnGainFocus);
    dispatcher->RemoveListener<OnLobbyPawnShopLoseFocus>(this, &PawnShopNotificationBadge::OnLoseFocus);
    dispatcher->RemoveListener<OnUpdatePawnShopSignal>(this, &PawnShopNotificationBadge::UpdateState);
    Scenes::Unloaded().Remove(this);
}

Task<> PawnShopNotificationBadge::UpdateState()
{
    if (pawnShopFocus) {
        SetBadge(notificationBadge::None);
        co_return;
    }

    const auto pawnShop = GameServices::GetService<IPawnShopModel>();
    // The earlier wait is cancelled as the new one takes its place, or each update would add
    // another wait.
    if (const auto saleEnd = NextSaleEnd(co_await pawnShop->GetCurrentSellTimers()))
        std::exchange(nextUpdate, UpdateStateAfter(*saleEnd)).Cancel();

    const bool hasSalesToCollect = co_await pawnShop->HasFinishedTimers();
    // When both apply, collecting outranks selling.
    if (!co_await pawnShop->CanSellItems())
        SetBadge(notificationBadge::None);
    else
        SetBadge(hasSalesToCollect ? notificationBadge::RequireCollect : notificationBadge::RequireSell);
}

Task<> PawnShopNotificationBadge::UpdateStateAfter(DateTime saleEnd)
{
    // Sales go on while the app sleeps, which frame time does not.
    co_await Until([saleEnd] { return Time::UtcNow() > saleEnd; });
    UpdateState();
}

void PawnShopNotificationBadge::SetBadge(notificationBadge badge)
{
    constexpr std::array triggers{"None", "Badge1", "Badge2"};
    if (std::size_t(badge) >= triggers.size())
        throw std::out_of_range("badge");

    // Triggers wait to be taken, so an older one could overrule this one.
    auto* animator = Get<Animator>();
    for (const char* trigger : triggers)
        animator->ResetTrigger(trigger);
    // Focus is checked here too, since it may be gained while UpdateState awaits the model.
    animator->SetTrigger(triggers[std::size_t(pawnShopFocus ? notificationBadge::None : badge)]);
}

void PawnShopNotificationBadge::OnGainFocus()
{
    pawnShopFocus = true;
    SetBadge(notificationBadge::None);
}

void PawnShopNotificationBadge::OnLoseFocus()
{
    // Cleared first, or UpdateState would stop at its focus check.
    pawnShopFocus = false;
    UpdateState();
}

} // namespace Zarvex
