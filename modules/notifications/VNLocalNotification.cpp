/*
 * Fills one notification record from its arguments and formats it as a single line of text.
 */
#include "modules/notifications/VNLocalNotification.h"

#include "framework/logging/VNDebug.h"

namespace VNCore {

VNLocalNotification::VNLocalNotification(int notificationId, std::string titleText, std::string messageText,
                                         std::int64_t seconds, std::string category)
{
    // The check comes before any assignment, so a rejected record keeps its member defaults: -5
    // yields id 0 and empty strings. Id 0 itself is accepted.
    if (notificationId < 0) {
        VNDebug::LogError("[VNLocalNotification] Cant create a notification with a negative id!");
        return;
    }
    id = notificationId;
    type = std::move(category);
    title = std::move(titleText);
    message = std::move(messageText);
    secondsToTrigger = seconds;
}

std::string VNLocalNotification::ToString() const
{
    return fmt::format("[VNLocalNotification: id={0}, type={1}, title={2}, message={3}, secondsToTrigger={4}, "
                       "fireDate={5}, soundName={6}]",
                       id, type, title, message, secondsToTrigger, fireDate, soundName);
}

} // namespace VNCore
