#pragma once

#include "framework/VNCore.h"
#include "modules/audio/VNAudioConfig.h"

#include <QVector3D>

#include <memory>

namespace VNCore {

enum class AudioState { Playing = 0, Paused = 1, Stopped = 2 };

/// One playing copy of a sound. A request that started nothing yields the invalid handle, which is stopped.
class VNAudioHandle : public std::enable_shared_from_this<VNAudioHandle> {
public:
    VNAudioHandle() = default;
    explicit VNAudioHandle(const VNAudioConfigEntry& entry) : Name(entry.soundName), IsLoop(entry.isLoop) {}

    bool IsPlaying() const { return State == AudioState::Playing; }
    bool IsPaused() const { return State == AudioState::Paused; }
    bool IsStopped() const { return State == AudioState::Stopped; }

    void Resume();
    void Pause();
    void Stop();

    const std::string Name = "Invalid handle";
    const bool IsLoop = false;
    Event<> OnPause;
    /// Also raised when the sound ends by itself.
    Event<> OnStop;
    Event<> OnResume;
    AudioState State = AudioState::Stopped;
};

using AudioHandle = std::shared_ptr<VNAudioHandle>;

/// Plays the sounds that the resources in the folder "VNAudio" name. Every play yields a handle, never null.
///
/// An additive play adds a copy within the sound's limit and cooldown; any other is refused while a copy is active.
class IAudioManager {
public:
    static constexpr int RandomVariation = -1;

    virtual ~IAudioManager() = default;

    /// A name that is already known keeps its entry.
    virtual void AddCustomConfig(const VNAudioConfig* config) = 0;
    virtual void RemoveCustomConfig(const VNAudioConfig* config) = 0;
    virtual void RemoveAudioConfigEntry(const std::string& soundName) = 0;
    virtual void RemoveAllConfigs() = 0;

    virtual AudioHandle PlaySound(const VNAudioConfigEntry* audioConfig, bool additively = true,
                                  int variation = RandomVariation) = 0;
    virtual AudioHandle PlaySound(const std::string& name, bool additively = true, int variation = RandomVariation) = 0;
    /// Starts a new copy of the handle's sound.
    virtual AudioHandle PlaySound(const AudioHandle& handle, bool additively = true,
                                  int variation = RandomVariation) = 0;
    virtual AudioHandle Play3DSound(const VNAudioConfigEntry* audioConfig, QVector3D position, bool additively = true,
                                    int variation = RandomVariation) = 0;
    virtual AudioHandle Play3DSound(const std::string& name, QVector3D position, bool additively = true,
                                    int variation = RandomVariation) = 0;

    virtual void ResumeSound(const AudioHandle& handle) = 0;
    virtual void PauseSound(const AudioHandle& handle) = 0;
    virtual void StopSound(const AudioHandle& handle) = 0;
    virtual void ResumeAllSounds(const std::string& name) = 0;
    virtual void PauseAllSounds(const std::string& name) = 0;
    virtual void StopAllSounds(const std::string& name) = 0;
    /// A paused copy counts.
    virtual bool IsSoundPlaying(const std::string& key) const = 0;

    /// Volumes are decibels.
    virtual void SetMixerFloat(const std::string& key, float value) = 0;
    virtual void TransitionToSnapshot(const std::string& snapshotName, float time) = 0;
    /// Creates players until this many are idle.
    virtual void Prewarm(int amount) = 0;
};

} // namespace VNCore
