#pragma once

#include <cstdint>
#include <string>

namespace VNCore {

/// One notification that the device is to show after a delay.
struct VNLocalNotification {
    VNLocalNotification() = default;
    /// A negative id is logged and leaves the record empty.
    VNLocalNotification(int notificationId, std::string titleText, std::string messageText, std::int64_t seconds,
                        std::string category);

    std::string ToString() const;

    static void Members(auto& self, auto member)
    {
        member("id", self.id);
        member("type", self.type);
        member("title", self.title);
        member("message", self.message);
        member("secondsToTrigger", self.secondsToTrigger);
        member("fireDate", self.fireDate);
        member("soundName", self.soundName);
    }

    int id = 0;
    /// A free category, which is reported when the notification opens the app.
    std::string type;
    std::string title;
    std::string message;
    std::int64_t secondsToTrigger = 0;
    /// The low 32 bits of the local time's tick count; written when the notification is sent.
    int fireDate = 0;
    std::string soundName;
};

} // namespace VNCore
