#pragma once

#include "modules/analytics/IAnalytics.h"

#include <memory>

namespace VNCore {

/// Reports the notification switch, and the notifications that open the app.
class NotificationAnalytics {
public:
    explicit NotificationAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogChangeLocalNotification(bool enabled) const;
    void LogNotificationClicked(bool isLocal, const std::optional<std::string>& notificationId,
                                const std::optional<std::string>& notificationType) const;

private:
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore
