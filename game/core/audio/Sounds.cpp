/*
 * Starts a sound by name and keeps no handle to stop it.
 */
#include "game/core/audio/Sounds.h"

#include "modules/VNApp.h"
#include "modules/audio/IAudioManager.h"

namespace Zarvex {

void PlaySound(const std::string& name)
{
    VNCore::VNApp::Audio()->PlaySound(name);
}

} // namespace Zarvex
