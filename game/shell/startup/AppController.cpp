/*
 * Passes app-wide events on to registered services: focus clears or sends the notifications, and
 * destruction disposes of the database.
 */
#include "game/shell/startup/AppController.h"

#include "framework/storage/SQLDatabase.h"
#include "game/shell/notifications/LocalNotificationController.h"

namespace Zarvex {

void AppController::Awake()
{
    // Keeps OnDestroy, and with it the closing of the database, from coming with a change of
    // scene.
    Object().KeepAcrossLoads();
}

void AppController::OnApplicationFocus(bool focused)
{
    const auto notifications = GameServices::GetService<LocalNotificationController>();
    if (!notifications)
        return;

    if (focused)
        notifications->CleanNotifications();
    else
        notifications->SendNotifications();
}

void AppController::OnDestroy()
{
    if (const auto database = GameServices::GetService<IDatabase>())
        database->Dispose();
}

} // namespace Zarvex
