/*
 * Flips the stored sound switch and sets the mixer to match; Init and ToggleAudio both go through
 * SetMuteState, which keeps the two in step.
 */
#include "game/shell/settings/AudioSettingsService.h"

#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/Zarvex.h"
#include "modules/VNApp.h"
#include "modules/audio/IAudioManager.h"

namespace Zarvex {

constexpr float SilentDecibels = -80;

bool AudioSettingsService::ToggleAudio()
{
    const bool isOn = !GetAudioState();
    SetMuteState(isOn);
    return isOn;
}

bool AudioSettingsService::GetAudioState() const
{
    return VNPlayerPrefs::Read(MUSIC_TOGGLE, true);
}

void AudioSettingsService::SetMuteState(bool musicToggle)
{
    // In decibels, 0 leaves the level unchanged and -80 cuts the amplitude to a ten-thousandth.
    VNApp::Audio()->SetMixerFloat("Volume", musicToggle ? 0 : SilentDecibels);
    VNPlayerPrefs::Set(MUSIC_TOGGLE, musicToggle);
}

} // namespace Zarvex
