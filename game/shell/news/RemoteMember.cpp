/*
 * Parses the remote value anew on each call, so callers see its current state and need to check
 * only the member's type.
 */
#include "game/shell/news/RemoteMember.h"

#include "game/core/Zarvex.h"
#include "modules/VNApp.h"
#include "modules/remoteconfig/IRemoteConfig.h"

namespace Zarvex {

Json RemoteMember(const std::string& remoteKey, const std::string& member)
{
    const auto value = ParseJson(VNApp::RemoteConfig()->GetValue(remoteKey));
    return value && value->is_object() ? value->value(member, Json()) : Json();
}

} // namespace Zarvex
