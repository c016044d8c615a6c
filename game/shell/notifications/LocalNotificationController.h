#pragma once

#include "game/shell/notifications/INotificationProvider.h"
#include "game/shell/notifications/LocalNotificationConfig.h"
#include "modules/notifications/VNNotificationSystem.h"

namespace Zarvex {

/// Schedules what its providers have to say for while the player is away, outside the quiet hours.
class LocalNotificationController {
public:
    explicit LocalNotificationController(VNNotificationSystem* system);

    /// Providers are asked in this order, and each only once.
    void RegisterNotificationProvider(std::shared_ptr<INotificationProvider> provider);
    void UnregisterNotificationProvider(const std::shared_ptr<INotificationProvider>& provider);

    void SendNotifications();
    void CleanNotifications();

    void EnableNotifications();
    void DisableNotifications();
    bool IsLocalNotificationAllowed() const;

    void PostponeDisturbingNotifications(std::vector<VNLocalNotification>& notifications) const;
    void ScheduleNotifications(const std::vector<VNLocalNotification>& notifications);
    /// Ids only ever rise within a run, so that no notification replaces another.
    void ScheduleNotification(VNLocalNotification notification);

private:
    VNNotificationSystem& System() const;

    std::optional<LocalNotificationConfig> localNotificationConfig = LocalNotificationConfig::Load();
    int nextAvailableNotification = 1;
    std::vector<std::shared_ptr<INotificationProvider>> notificationProviders;
    QPointer<VNNotificationSystem> notificationSystem;
};

} // namespace Zarvex
