#pragma once

#include "engine/core/Json.h"
#include "platform/notifications/NotificationSdk.h"

namespace Platform {

/// Keeps the schedule in the data folder and shows nothing. The setting "device.clickedNotificationId" opens the app.
class LocalNotifications : public NotificationSdk {
public:
    /// By id: {"due": milliseconds since 1970, "delayMilliseconds", "title", "message"}.
    static Json Schedule();

    void CreateDefaultChannel() override {}
    void ClearGroupNotifications() override;
    int GetNotificationClickedId() const override;
    void SetNotification(const NotificationRequest& request) override;
    void CancelNotification(int id) override;
};

} // namespace Platform
