#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Zarvex {

/// A member of a remote value that is a JSON object; null when either is absent or malformed.
Engine::Json RemoteMember(const std::string& remoteKey, const std::string& member);

} // namespace Zarvex
