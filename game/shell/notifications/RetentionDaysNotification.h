#pragma once

#include "game/shell/notifications/INotificationProvider.h"

namespace Zarvex {

/// A reminder for whoever leaves on a certain day after their first session.
struct RetentionDaysNotificationConfig {
    int RuleDays = 0;
    std::string I2Message;
    int DaysToTrigger = 0;
};

/// Reminds new players of the game, by the number of days since their first session.
class RetentionDaysNotification final : public INotificationProvider {
public:
    RetentionDaysNotification();

    std::vector<VNLocalNotification> OnApplicationLoseFocusNotificationsList() override;

    static VNLocalNotification GetRetentionNotification(std::string titleText, std::string descriptionText,
                                                        std::int64_t triggerSeconds);
    /// None unless this is a debug build.
    static std::optional<VNLocalNotification> GetRetentionNotificationForTest(std::int64_t timeSeconds);

private:
    std::vector<RetentionDaysNotificationConfig> configs;
    DateTime firstSessionDt;
};

} // namespace Zarvex
