/*
 * Turns each call into one named analytics event with its parameters and sends it through the
 * shared hub, keeping no other state.
 */
#include "modules/notifications/NotificationAnalytics.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

NotificationAnalytics::NotificationAnalytics(std::shared_ptr<IAnalytics> hub)
    : analytics(Extensions::ThrowIfNull(std::move(hub), "analytics"))
{
}

void NotificationAnalytics::LogChangeLocalNotification(bool enabled) const
{
    analytics->SendEvent("vn_change_local_notification", {{"vlocal_notification", enabled}});
}

void NotificationAnalytics::LogNotificationClicked(bool isLocal, const std::optional<std::string>& notificationId,
                                                   const std::optional<std::string>& notificationType) const
{
    // Both optionals go into the parameters as they are, so an absent id or type is not replaced
    // by a placeholder here.
    analytics->SendEvent(
        "vn_notifications_clicked",
        {{"is_local", isLocal}, {"notification_id", notificationId}, {"notification_type", notificationType}});
}

} // namespace VNCore
