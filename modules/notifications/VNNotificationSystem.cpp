/*
 * Schedules local notifications through the platform plugin and keeps a shared record of each, so
 * that a later launch can be matched to the notification that opened the app. Awake restores the
 * saved records and then looks up the launch id; Send and the cancelling methods change the list
 * in memory. Pause, loss of focus and quit write it to storage. The keepsUnreadable flag ties
 * loading to saving: a failed read blocks saving until one of those methods runs.
 */
#include "modules/notifications/VNNotificationSystem.h"

#include "engine/core/RunState.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/instances/VNInstanceManager.h"
#include "framework/logging/VNDebug.h"
#include "framework/storage/VNObjectSerializer.h"
#include "framework/utilities/Utils.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "platform/notifications/NotificationSdk.h"

namespace VNCore {
namespace {

constexpr auto LogSource = "VNNotificationSystem";
constexpr auto NOTIFICATION_ALLOWED_PREFS_KEY = "_VN_isNotificationAllowed";
constexpr auto SavedNotificationsKey = "_VNNotifications";
/// Delays come from remote values; within a thousand years no arithmetic on them overflows.
constexpr std::int64_t LongestDelay = std::chrono::seconds(std::chrono::years(1000)).count();

Platform::NotificationSdk& Plugin()
{
    return Platform::Sdk<Platform::NotificationSdk>();
}

} // namespace

VNNotificationSystem* VNNotificationSystem::Instance()
{
    auto& instance = RunState<QPointer<VNNotificationSystem>>();
    // QPointer turns null once its object is destroyed, so the next call builds a new object
    // instead of returning a dangling pointer.
    if (!instance) {
        const SceneObject object = SceneObject::Create(LogSource);
        VNApp::InstanceManager()->DontDestroyOnLoad(object);
        instance = object.Add<VNNotificationSystem>();
    }
    return instance;
}

VNNotificationSystem::VNNotificationSystem() : notificationAnalytics(VNAnalytics::Instance()) {}

bool VNNotificationSystem::IsNotificationAllowed() const
{
    const bool isAndroid = Device::ReportedPlatform() == DevicePlatform::Android;
    // With nothing stored, Android counts as allowed and other platforms as refused. A stored
    // value other than the exact text "true" reads as refused.
    return Preferences::GetString(NOTIFICATION_ALLOWED_PREFS_KEY, isAndroid ? "true" : "false") == "true";
}

void VNNotificationSystem::SetNotificationAllowed(bool allowed)
{
    Preferences::SetString(NOTIFICATION_ALLOWED_PREFS_KEY, allowed ? "true" : "false");
}

void VNNotificationSystem::EnableNotifications()
{
    SetNotificationAllowed(true);
    notificationAnalytics.LogChangeLocalNotification(IsNotificationAllowed());
}

// Affects later Send calls only; this cancels nothing already handed to the plugin and leaves the
// list as it is.
void VNNotificationSystem::DisableNotifications()
{
    SetNotificationAllowed(false);
    notificationAnalytics.LogChangeLocalNotification(IsNotificationAllowed());
}

int VNNotificationSystem::GetLaunchedNotificationId() const
{
    return Plugin().GetNotificationClickedId();
}

VNNotificationSystem::Notification VNNotificationSystem::Send(VNLocalNotification localNotification)
{
    if (!IsNotificationAllowed())
        return nullptr;

    // At the limit of 31,556,952,000 seconds the delay still fits 64 bits as 31,556,952,000,000
    // milliseconds. Only this local value is clamped: the record keeps secondsToTrigger as given,
    // and a negative delay passes through.
    const std::chrono::seconds delay(std::clamp(localNotification.secondsToTrigger, -LongestDelay, LongestDelay));
    // The cast keeps the count modulo 2^32, so 4,294,967,301 becomes 5 and the result can be
    // negative. It cannot be turned back into a date.
    localNotification.fireDate = int((CalendarTime::Local(Time::UtcNow()).shown + delay - MinDateTime).count());
    Plugin().SetNotification({.id = localNotification.id,
                              .delayMilliseconds = std::chrono::milliseconds(delay).count(),
                              .title = localNotification.title,
                              .message = localNotification.message,
                              .ticker = localNotification.message,
                              .sound = 1,
                              .vibrate = 1,
                              .lights = 1,
                              .smallIcon = "notification_icon",
                              .packageName = Utils::AppIdentifier()});
    // The list now holds something new to store, so the next save may replace data that could not
    // be read.
    keepsUnreadable = false;
    return savedNotifications.emplace_back(std::make_shared<VNLocalNotification>(std::move(localNotification)));
}

void VNNotificationSystem::CancelNotification(const Notification& notification)
{
    if (!notification)
        return;
    Plugin().CancelNotification(notification->id);
    keepsUnreadable = false;
    // Shared pointers compare by address, so the record must be the one that Send or
    // GetNotification returned; a copy with equal fields removes nothing.
    std::erase(savedNotifications, notification);
}

void VNNotificationSystem::CleanNotifications()
{
    for (const Notification& notification : savedNotifications)
        Plugin().CancelNotification(notification->id);
    ClearAndroidGroupNotifications();
    keepsUnreadable = false;
    savedNotifications.clear();
}

VNNotificationSystem::Notification VNNotificationSystem::GetNotification(int notificationId) const
{
    const auto found = std::ranges::find(savedNotifications, notificationId, &VNLocalNotification::id);
    return found == savedNotifications.end() ? nullptr : *found;
}

void VNNotificationSystem::ClearAndroidGroupNotifications()
{
    Plugin().ClearGroupNotifications();
}

void VNNotificationSystem::InitializeAndroidDefaultChannel()
{
    Plugin().CreateDefaultChannel();
}

void VNNotificationSystem::SerializeAndSave() const
{
    // After a failed load the list starts empty, and writing it would overwrite the stored data.
    if (keepsUnreadable)
        return;
    std::vector<VNLocalNotification> records;
    for (const Notification& notification : savedNotifications)
        records.push_back(*notification);
    VNObjectSerializer::Instance()->SerializeAndSave(SavedNotificationsKey, records);
}

void VNNotificationSystem::Awake()
{
    // Loading must come before the launch report, which searches the loaded list for the clicked
    // id.
    LoadSavedNotifications();
    InitializeAndroidDefaultChannel();
    ClearAndroidGroupNotifications();
    launchedNotificationId = GetLaunchedNotificationId();
    // An id of -1 means that there is no launch to report.
    if (launchedNotificationId != -1)
        ReportLaunchNotification();
}

void VNNotificationSystem::OnApplicationPause(bool paused)
{
    if (paused)
        SerializeAndSave();
}

void VNNotificationSystem::OnApplicationFocus(bool focused)
{
    if (!focused)
        SerializeAndSave();
}

void VNNotificationSystem::OnApplicationQuit()
{
    ClearAndroidGroupNotifications();
    SerializeAndSave();
}

void VNNotificationSystem::LoadSavedNotifications()
{
    auto records =
        VNObjectSerializer::Instance()->TryReadAndDeserialize<std::vector<VNLocalNotification>>(SavedNotificationsKey);
    keepsUnreadable = !records;
    for (VNLocalNotification& record : records.value_or(std::vector<VNLocalNotification>()))
        savedNotifications.push_back(std::make_shared<VNLocalNotification>(std::move(record)));
}

void VNNotificationSystem::ReportLaunchNotification()
{
    // A record that was cancelled or never saved is not found; the launch is then logged and no
    // analytics event is sent.
    if (const Notification notification = GetNotification(launchedNotificationId))
        notificationAnalytics.LogNotificationClicked(true, notification->ToString(), notification->type);
    else
        VNDebug::Log(fmt::format("Could not find the saved notification with id {0}", launchedNotificationId),
                     LogSource);
}

} // namespace VNCore
