/*
 * Tracks one clip on two clocks that Play starts together. Update moves time by the engine's
 * unscaled delta and decides when the clip ends, while MixInto moves mixedTime by the length of
 * the buffer it fills. Both do nothing unless the state is Playing, so a pause holds both
 * positions.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::Play(float delay)
{
    state = clip ? State::Playing : State::Stopped;
    // Both clocks run at pitch, so a delay of 2 s at pitch 1.5 starts at -3 and reaches 0 after 2
    // real seconds.
    time = mixedTime = -delay * pitch;
}

void AudioSource::Pause()
{
    if (state == State::Playing)
        state = State::Paused;
}

void AudioSource::Resume()
{
    if (state == State::Paused)
        state = State::Playing;
}

float AudioSource::PlayTime() const
{
    return state == State::Stopped ? 0 : float(std::max(time, 0.0));
}

float AudioSource::Gain() const
{
    const Camera* listener = spatialBlend > 0 ? Camera::Main() : nullptr;
    const float distance = listener ? listener->Object().Position().distanceToPoint(position) : 0;
    const float nearness = std::lerp(1.0f, 1 / std::max(distance, 1.0f), spatialBlend);
    return mute ? 0 : volume * nearness * (mixer ? mixer->Gain(mixerGroup) : 1);
}

void AudioSource::Update()
{
    if (!IsPlaying())
        return;

    time += Time::UnscaledDelta() * pitch;
    if (!clip || (!loop && time >= clip->Length()))
        Stop();
    else if (time > 0)
        time = std::fmod(time, clip->Length());
}

void AudioSource::MixInto(std::span<float> buffer, int sampleRate)
{
    if (!IsPlaying() || !clip)
        return;

    const float gain = Gain() / 32768;
    const auto& samples = clip->samples;
    for (float& output : buffer) {
        const double cursor = mixedTime * clip->sampleRate;
        // Advances before the skip below, so that a delay runs out while silence is written.
        mixedTime += double(pitch) / sampleRate;
        if (cursor < 0 || (!loop && cursor + 1 >= double(samples.size())))
            continue;

        // A cursor of 10.25 mixes 75% of sample 10 with 25% of sample 11; the modulo joins a
        // loop's last sample to its first.
        const auto index = std::size_t(cursor);
        output += gain * std::lerp(float(samples[index % samples.size()]), float(samples[(index + 1) % samples.size()]),
                                   float(cursor - double(index)));
    }
}

} // namespace Engine
