/*
 * Looks through the stored sale timers for the running sale that ends first, and builds one
 * reminder for about that moment. Text and threshold come from the remote value, read once at
 * construction. The timers are read afresh whenever the player leaves.
 */
#include "game/shell/notifications/PawnShopNotification.h"

#include "engine/core/JsonFields.h"
#include "framework/logging/VNDebug.h"
#include "game/economy/pawnshop/IPawnShopModel.h"
#include "game/economy/pawnshop/PawnShopDAO.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

using namespace Engine::JsonFields;
using namespace std::chrono;

PawnShopNotification::PawnShopNotification()
{
    ReadRemoteRules("PawnShopLocalNotification", [this](const Json& rule) {
        // A member that is absent or null keeps its default, so a remote value may change just one
        // of the two.
        if (!Member(rule, "I2Message").is_null())
            configI2Message = Text(rule, "I2Message");
        if (!Member(rule, "TriggerMinutes").is_null())
            configTriggerMinutes = Integer(rule, "TriggerMinutes");
    });
}

std::vector<VNLocalNotification> PawnShopNotification::OnApplicationLoseFocusNotificationsList()
{
    const auto reminder = GetPawnShopNotification(configTriggerMinutes);
    if (!reminder)
        return {};
    VNDebug::Log(
        fmt::format("[PawnShopNotification] Notification scheduled for {} seconds.", reminder->secondsToTrigger));
    return {*reminder};
}

std::optional<VNLocalNotification> PawnShopNotification::GetPawnShopNotification(int minTriggerMinutesTime) const
{
    const auto model = GameServices::GetService<IPawnShopModel>();
    const auto database = GameServices::GetService<IDatabase>();
    if (!model || !database)
        return std::nullopt;

    std::optional<minutes> soonest;
    for (const PawnShopTimersDAO& row : database->GetTable<PawnShopTimersDAO>()) {
        const SellTimer timer = model->GetTimerById(row.TimerId);
        if (!timer || timer->Finished())
            continue;
        // Rounds up past the end of the sale, so the reminder does not come early: 90 seconds give
        // 1 + 1 = 2 minutes, and exactly 2 minutes give 3.
        const minutes remaining = floor<minutes>(timer->TimerEnd - Time::UtcNow()) + 1min;
        // The threshold is applied before the minimum, so a sale that is nearly over does not hide
        // a later one. With sales of 5, 40 and 90 minutes and a threshold of 30, the result is 40.
        if (remaining >= minutes(minTriggerMinutesTime))
            soonest = std::min(remaining, soonest.value_or(remaining));
    }

    if (!soonest)
        return std::nullopt;
    return VNLocalNotification{200, Title, Localization::Get(configI2Message), seconds(*soonest).count(), "PawnShop"};
}

} // namespace Zarvex
