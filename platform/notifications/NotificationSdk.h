#pragma once

#include "platform/Sdk.h"

#include <cstdint>
#include <string>

namespace Platform {

/// What the device is asked to show.
struct NotificationRequest {
    int id = 0;
    std::int64_t delayMilliseconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    int sound = 0;
    int vibrate = 0;
    int lights = 0;
    std::string largeIcon;
    std::string smallIcon;
    int backgroundColor = 0;
    std::string packageName;
};

/// The device's plug-in for local notifications.
class NotificationSdk {
public:
    virtual ~NotificationSdk() = default;

    virtual void CreateDefaultChannel() = 0;
    /// Takes away the notifications that are being shown.
    virtual void ClearGroupNotifications() = 0;
    /// The notification that opened the app; -1 for none.
    virtual int GetNotificationClickedId() const = 0;
    /// Replaces a scheduled notification of the same id.
    virtual void SetNotification(const NotificationRequest& request) = 0;
    virtual void CancelNotification(int id) = 0;
};

} // namespace Platform
