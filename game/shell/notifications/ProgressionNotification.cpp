/*
 * Picks one city from the cached progress and looks up the reminder that the remote rules give for
 * its position. The rules are read once at construction, the progress each time the player leaves.
 * At most one notification comes out.
 */
#include "game/shell/notifications/ProgressionNotification.h"

#include "engine/core/JsonFields.h"
#include "game/core/player/ProgressionModel.h"

namespace Zarvex {

using namespace Engine::JsonFields;

constexpr int NoCity = -1;
constexpr int DaysToTrigger = 2;

ProgressionNotification::ProgressionNotification()
{
    ReadRemoteRules("ProgressionLocalNotification", [this](const Json& rules) {
        for (const Json& rule : Entries(rules)) {
            // A rule without an index or with an empty message is skipped, while one that cannot
            // be read at all throws and ends the reading of the list.
            const int cityIndex = Member(rule, "CityIndex").is_null() ? NoCity : Integer(rule, "CityIndex");
            const std::string message = Text(rule, "I2Message");
            if (cityIndex != NoCity && !message.empty())
                configs.push_back({cityIndex, message});
        }
    });
}

std::vector<VNLocalNotification> ProgressionNotification::OnApplicationLoseFocusNotificationsList()
{
    const auto progression = GameServices::GetService<ProgressionModel>();
    if (!progression)
        return {};
    const auto cities = progression->CachedCityMilestones();
    // With a single city, or none cached, there is no reminder.
    if (cities.size() < 2)
        return {};

    int cityIndex = 0;
    // Stops at the first locked city and keeps the last one without trophies. If cities 0 to 2 are
    // unlocked with 5, 0 and 0 trophies, the result is 2. If all of them have trophies it stays 0,
    // which needs a rule of its own to give a reminder.
    for (int index = 1; index < std::ssize(cities) && cities[index].Unlocked; ++index) {
        if (cities[index].CollectedTrophies == 0)
            cityIndex = index;
    }

    if (auto reminder = GetProgressionLocalNotificationForCity(cityIndex, ReturnTriggerTimeInMinutes(DaysToTrigger)))
        return {std::move(*reminder)};
    return {};
}

std::optional<VNLocalNotification>
ProgressionNotification::GetProgressionLocalNotificationForCity(int cityIndex, std::int64_t secondsTrigger) const
{
    // When several rules name the same city, the first in the remote list wins.
    const auto rule = std::ranges::find(configs, cityIndex, &ProgressionNotificationConfig::CityIndex);
    const auto message = rule != configs.end() ? MessageFor(rule->I2Message) : std::nullopt;
    if (!message)
        return std::nullopt;
    return CreateProgressionNotification(Title, *message, secondsTrigger);
}

VNLocalNotification ProgressionNotification::CreateProgressionNotification(std::string titleText,
                                                                           std::string descriptionText,
                                                                           std::int64_t triggerSeconds)
{
    // The controller raises this id when it has already been passed.
    return {300, std::move(titleText), std::move(descriptionText), triggerSeconds, "Progression"};
}

} // namespace Zarvex
