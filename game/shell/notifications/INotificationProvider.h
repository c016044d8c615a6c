#pragma once

#include "engine/core/Json.h"
#include "game/core/Zarvex.h"
#include "modules/notifications/VNLocalNotification.h"

#include <vector>

namespace Zarvex {

/// One reason to call the player back.
class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;

    virtual std::vector<VNLocalNotification> OnApplicationLoseFocusNotificationsList() = 0;

    /// Seconds, despite its name.
    static constexpr std::int64_t ReturnTriggerTimeInMinutes(int days) { return std::int64_t(days) * 86'400; }

protected:
    static constexpr auto Title = "Lockerfray";

    /// Hands the remote value of a key to `read`. A value that it cannot use is logged and stops nothing else.
    static void ReadRemoteRules(const std::string& key, const std::function<void(const Json&)>& read);
    /// Empty while the profile has not been read.
    static std::string PlayerAlias();
    /// The localised text with the player's name filled in; none when the key has no text.
    static std::optional<std::string> MessageFor(const std::string& key);
};

} // namespace Zarvex
