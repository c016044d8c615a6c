/*
 * Wires the buttons of the update and maintenance pop-ups as they wake: one sends the player out
 * to the store page, the other opens the router again as for a fresh start.
 */
#include "game/shell/flow/PopUpUI.h"

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "game/core/flow/RouterService.h"

namespace Zarvex {

void RequiredUpdatePopup::Awake()
{
    updateButton->OnClick.Add(this, &RequiredUpdatePopup::OnClickUpdate);
}

void RequiredUpdatePopup::OnClickUpdate()
{
    Device::OpenUrl(storeUrl.isEmpty() ? Settings::Get<std::string>("storeUrl", "") : storeUrl.toStdString());
}

void ServerMaintenancePopup::Awake()
{
    updateButton->OnClick.Add(this, &ServerMaintenancePopup::OnClickRetry);
}

void ServerMaintenancePopup::OnClickRetry()
{
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
}

} // namespace Zarvex
