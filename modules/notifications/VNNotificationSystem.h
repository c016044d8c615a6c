#pragma once

#include "framework/VNCore.h"
#include "modules/notifications/NotificationAnalytics.h"
#include "modules/notifications/VNLocalNotification.h"

#include <memory>
#include <vector>

namespace VNCore {

/// Schedules local notifications on the device, remembers them across runs, and keeps the player's switch for them.
class VNNotificationSystem : public Engine::Behaviour {
    Q_OBJECT

public:
    /// Records are told apart by identity, not by their fields.
    using Notification = std::shared_ptr<VNLocalNotification>;

    /// Created on first use and kept across loads.
    static VNNotificationSystem* Instance();

    VNNotificationSystem();

    bool IsNotificationAllowed() const;
    void SetNotificationAllowed(bool allowed);
    /// These also report the change.
    void EnableNotifications();
    void DisableNotifications();
    /// The platform needs no permission.
    void RequestNotificationPermission() {}

    /// The notification that had opened the app when this system was created; -1 for none.
    int LaunchedNotificationId() const { return launchedNotificationId; }
    bool WasAppLaunchedByNotification() const { return launchedNotificationId >= 0; }
    /// Asks the device.
    int GetLaunchedNotificationId() const;

    /// Yields the record that is remembered; while the switch is off nothing is sent, and it is null.
    Notification Send(VNLocalNotification localNotification);
    void CancelNotification(const Notification& notification);
    /// Cancels and forgets all that were sent.
    void CleanNotifications();
    /// The first remembered record with that id, or null.
    Notification GetNotification(int notificationId) const;

    void ClearAndroidGroupNotifications();
    void InitializeAndroidDefaultChannel();
    void SerializeAndSave() const;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void LoadSavedNotifications();
    void ReportLaunchNotification();

    NotificationAnalytics notificationAnalytics;
    int launchedNotificationId = -1;
    std::vector<Notification> savedNotifications;
    /// The stored notifications could not be read, and nothing has changed them since: they stay for a build that can
    /// read them.
    bool keepsUnreadable = false;
};

} // namespace VNCore
