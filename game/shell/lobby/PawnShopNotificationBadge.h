#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Tells, through the animator on its object, whether there is something to do in the pawn shop.
class PawnShopNotificationBadge : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class notificationBadge { None = 0, RequireCollect = 1, RequireSell = 2 };

    /// Runs again by itself when the next sale ends.
    Task<> UpdateState();
    void SetBadge(notificationBadge badge);

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> UpdateStateAfter(DateTime saleEnd);
    void OnGainFocus();
    void OnLoseFocus();

    bool pawnShopFocus = false;
    Task<> nextUpdate;
};

} // namespace Zarvex
