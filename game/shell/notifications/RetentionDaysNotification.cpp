/*
 * Counts the days since a stored first day and turns the remote rules for exactly that day into
 * notifications. The first day is written once and then reused by later runs, so the count goes on
 * across restarts. Rules are read at construction, while the day count is taken each time the
 * player leaves.
 */
#include "game/shell/notifications/RetentionDaysNotification.h"

#include "engine/core/JsonFields.h"
#include "framework/app/BuildConfig.h"
#include "framework/logging/VNDebug.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/player/PlayerProfile.h"

namespace Zarvex {
namespace {

using namespace Engine::JsonFields;

constexpr auto FirstSessionKey = "localNotification_firstSessionDt";
constexpr auto LastSessionKey = "localNotification_lastSessionDt";

DateTime Today()
{
    // Midnight in UTC, not on the player's own clock, so differences between two such values are
    // whole days.
    return std::chrono::floor<std::chrono::days>(Time::UtcNow());
}

} // namespace

RetentionDaysNotification::RetentionDaysNotification()
{
    const auto stored = VNPlayerPrefs::Instance()->TryRead<DateTime>(FirstSessionKey);
    firstSessionDt = stored.value_or(Today());
    // Written only when nothing was stored; writing it on every start would keep the count at 0.
    if (!stored)
        VNPlayerPrefs::Set(FirstSessionKey, firstSessionDt);

    ReadRemoteRules("RetentionDaysLocalNotification", [this](const Json& rules) {
        // Rules are added one by one, so those before an unreadable entry remain in use and those
        // after it are lost.
        for (const Json& rule : Entries(rules))
            configs.push_back({Integer(rule, "RuleDays"), Text(rule, "I2Message"), Integer(rule, "DaysToTrigger")});
    });
}

std::vector<VNLocalNotification> RetentionDaysNotification::OnApplicationLoseFocusNotificationsList()
{
    const DateTime lastSessionDt = Today();
    VNPlayerPrefs::Set(LastSessionKey, lastSessionDt);
    // Counts midnights and not spans of 24 hours: a first start at 23:50 UTC and a departure at
    // 00:10 give 1. A clock set back before the first day counts as 0.
    const int diffDays = std::max(0, int((lastSessionDt - firstSessionDt) / std::chrono::days(1)));
    VNDebug::Log(fmt::format("[RetentionDaysNotification] diffDays={}", diffDays));

    // A missing alias is only reported; the messages are still built, with an empty name.
    if (PlayerAlias().empty()) {
        VNDebug::LogWarning(fmt::format("[RetentionDaysNotification] Alias not found. PlayerProfile is null = {}",
                                        !GameServices::GetService<PlayerProfile>()));
    }

    std::vector<VNLocalNotification> notifications;
    for (const RetentionDaysNotificationConfig& rule : configs) {
        // The text is looked up only for a rule of this day, so a missing text of another day is
        // not logged.
        const auto message = rule.RuleDays == diffDays ? MessageFor(rule.I2Message) : std::nullopt;
        if (!message)
            continue;

        // Counted from the moment of leaving, not from midnight: 1 gives 86,400 seconds.
        const std::int64_t seconds = ReturnTriggerTimeInMinutes(rule.DaysToTrigger);
        notifications.push_back(GetRetentionNotification(Title, *message, seconds));
        VNDebug::Log(
            fmt::format("[RetentionDaysNotification] ruleDays={} secondsToTrigger={}", rule.RuleDays, seconds));
    }
    return notifications;
}

VNLocalNotification RetentionDaysNotification::GetRetentionNotification(std::string titleText,
                                                                        std::string descriptionText,
                                                                        std::int64_t triggerSeconds)
{
    // Rules that match on the same day all start from this id, and the controller tells them apart
    // by raising the later ones.
    return {100, std::move(titleText), std::move(descriptionText), triggerSeconds, "RetentionDays"};
}

std::optional<VNLocalNotification> RetentionDaysNotification::GetRetentionNotificationForTest(std::int64_t timeSeconds)
{
    if (!BuildConfig::Get().DebugBuild())
        return std::nullopt;
    return GetRetentionNotification("QA - Retention Title", "QA - Retention Description", timeSeconds);
}

} // namespace Zarvex
