#pragma once

#include "game/shell/notifications/INotificationProvider.h"

namespace Zarvex {

/// The reminder for one position in the list of cities.
struct ProgressionNotificationConfig {
    int CityIndex = 0;
    std::string I2Message;
};

/// Reminds the player of the newest city in which they have yet to win a trophy.
class ProgressionNotification final : public INotificationProvider {
public:
    ProgressionNotification();

    std::vector<VNLocalNotification> OnApplicationLoseFocusNotificationsList() override;

    /// None when no rule names the city.
    std::optional<VNLocalNotification> GetProgressionLocalNotificationForCity(int cityIndex,
                                                                              std::int64_t secondsTrigger) const;
    static VNLocalNotification CreateProgressionNotification(std::string titleText, std::string descriptionText,
                                                             std::int64_t triggerSeconds);

private:
    std::vector<ProgressionNotificationConfig> configs;
};

} // namespace Zarvex
