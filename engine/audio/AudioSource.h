#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/objects/Behaviour.h"

#include <span>

namespace Engine {

/// Plays one clip at a time. A clip ends by its length on the engine's clock, with or without a sound device.
class AudioSource : public Engine::Behaviour {
    Q_OBJECT

public:
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<const AudioMixer> mixer;
    std::string mixerGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// From 0, heard alike everywhere, to 1, fading with the distance between `position` and the main camera.
    float spatialBlend = 0;
    QVector3D position;

    /// From the start, after a delay in real seconds.
    void Play(float delay = 0);
    void Stop() { state = State::Stopped; }
    void Pause();
    void Resume();

    /// Also during the delay, but not while paused.
    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip.
    float PlayTime() const;

    /// Adds the next stretch of this source to a buffer that goes to the device.
    void MixInto(std::span<float> buffer, int sampleRate);

private:
    enum class State { Stopped, Playing, Paused };

    float Gain() const;
    void Update() override;
    void OnDisable() override { Stop(); }

    State state = State::Stopped;
    double time = 0;
    /// The device reads ahead of the clock, so it has a position of its own.
    double mixedTime = 0;
};

} // namespace Engine
