#pragma once

#include "engine/audio/AudioSource.h"
#include "modules/audio/IAudioManager.h"

namespace VNCore {

/// Plays one copy of a sound at a time on its object's audio source, and keeps that copy's handle up to date.
class VNAudioPlayer : public Engine::Behaviour {
    Q_OBJECT

public:
    AudioSource& Source() const { return *Get<AudioSource>(); }
    AudioState State() const { return handle ? handle->State : AudioState::Stopped; }
    void SetAudioHandle(AudioHandle value) { handle = std::move(value); }

    void Resume();
    void Pause();
    void Stop();

    /// Each is raised after the handle's own event.
    Event<> OnSoundPause;
    Event<> OnSoundResume;
    Event<> OnSoundStop;

private:
    void Update() override;
    void Enter(AudioState state, Event<> VNAudioHandle::* handleEvent, const Event<>& ownEvent);

    AudioHandle handle;
};

} // namespace VNCore
