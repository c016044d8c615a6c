/*
 * Gives the notification providers their common groundwork: reading rules from the remote
 * configuration and turning a text key into a message for this player.
 */
#include "game/shell/notifications/INotificationProvider.h"

#include "engine/core/JsonFields.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/text/Text.h"
#include "modules/VNApp.h"
#include "modules/localization/Localization.h"
#include "modules/remoteconfig/IRemoteConfig.h"

namespace Zarvex {

void INotificationProvider::ReadRemoteRules(const std::string& key, const std::function<void(const Json&)>& read)
{
    try {
        // Parsing and reading share one handler, so a bad entry ends the reading too. What `read`
        // stored before it threw stays stored.
        read(Engine::JsonFields::Parse(VNApp::RemoteConfig()->GetValue(key)));
    } catch (const std::runtime_error& error) {
        Log::Error("The remote value {} is unusable: {}", key, error.what());
    }
}

std::string INotificationProvider::PlayerAlias()
{
    const auto profile = GameServices::GetService<PlayerProfile>();
    return profile ? profile->CachedProfileInfo().Alias() : std::string();
}

std::optional<std::string> INotificationProvider::MessageFor(const std::string& key)
{
    if (!Localization::Contains(key)) {
        Log::Error("The notification text \"{}\" is missing", key);
        return std::nullopt;
    }
    // An empty alias still yields a message, with nothing where the name would be.
    return ReplaceAll(Localization::Get(key), "{Player_Name}", PlayerAlias());
}

} // namespace Zarvex
