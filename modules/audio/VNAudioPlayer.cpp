/*
 * Changes the audio source first, then the handle's state, and then raises the handle's event
 * followed by the player's own, so listeners already see the new state.
 */
#include "modules/audio/VNAudioPlayer.h"

namespace VNCore {

void VNAudioPlayer::Resume()
{
    Source().Resume();
    Enter(AudioState::Playing, &VNAudioHandle::OnResume, OnSoundResume);
}

void VNAudioPlayer::Pause()
{
    Source().Pause();
    Enter(AudioState::Paused, &VNAudioHandle::OnPause, OnSoundPause);
}

void VNAudioPlayer::Stop()
{
    Source().Stop();
    Enter(AudioState::Stopped, &VNAudioHandle::OnStop, OnSoundStop);
}

// Notices when a clip has run out and stops it properly. A paused sound is also silent, so the
// state is checked first.
void VNAudioPlayer::Update()
{
    if (State() == AudioState::Playing && !Source().IsPlaying())
        Stop();
}

void VNAudioPlayer::Enter(AudioState state, Event<> VNAudioHandle::* handleEvent, const Event<>& ownEvent)
{
    // A copy, since a listener may give this player another sound.
    if (const AudioHandle current = handle) {
        current->State = state;
        // Listeners run through RunLogged, ahead of the player's own event, by which the manager
        // takes the player back.
        RunLogged([&] { ((*current).*handleEvent).Raise(); });
    }
    ownEvent.Raise();
}

} // namespace VNCore
