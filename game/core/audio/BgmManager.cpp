/*
 * Starts the requested loop unless it already sounds, first stopping the previous one through the
 * handle kept from its start.
 */
#include "game/core/audio/BgmManager.h"

#include "modules/VNApp.h"
#include "modules/audio/IAudioManager.h"

namespace Zarvex {

void BgmManager::PlayBgm(const std::string& bgmKey)
{
    const auto audio = VNApp::Audio();
    if (audio->IsSoundPlaying(bgmKey))
        return;

    if (currentBgm)
        audio->StopSound(currentBgm);
    currentBgm = audio->PlaySound(bgmKey);
}

} // namespace Zarvex
