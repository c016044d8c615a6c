#pragma once

#include "game/shell/notifications/INotificationProvider.h"

namespace Zarvex {

/// Reminds the player of the sale that ends first, unless it is about to end anyway.
class PawnShopNotification final : public INotificationProvider {
public:
    PawnShopNotification();

    std::vector<VNLocalNotification> OnApplicationLoseFocusNotificationsList() override;

    /// None when no sale runs for at least that many minutes more.
    std::optional<VNLocalNotification> GetPawnShopNotification(int minTriggerMinutesTime) const;

private:
    std::string configI2Message = "[ERROR] Title not defined.";
    int configTriggerMinutes = 30;
};

} // namespace Zarvex
