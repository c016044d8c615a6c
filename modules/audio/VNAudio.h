/*
 * Declares the sound manager and the state its calls share. A name leads through config to an
 * entry, which is played on a player from the pool; handle and player then stay paired in
 * activeSounds until the sound stops. Callers get only the handle, and each command on it comes
 * back here to find the player. Clips and players are kept for reuse.
 */
#pragma once

#include "framework/app/IVNAppComponent.h"
#include "framework/instances/VNObjectPool.h"
#include "modules/audio/VNAudioPlayer.h"

#include <map>

namespace VNCore {

/// The sound manager. A resource in the folder "VNAudio" holds sounds under "audioEntries", the one mixer under
/// "mixerGroups", or the mixer's snapshots under "snapshotEntries" as {name: {parameter: value}}.
class VNAudio : public IAudioManager, public IVNAppComponent, public Owner {
public:
    // A key for SetMixerFloat, which takes decibels: -20 brings the loudness down to a tenth.
    static constexpr auto MASTER_VOLUME_KEY = "Volume";

    void Initialize() override;
    void Shutdown() override;
    // True from the end of Initialize until the end of Shutdown.
    bool Initialized() const override { return initialized; }

    void AddCustomConfig(const VNAudioConfig* customConfig) override;
    void RemoveCustomConfig(const VNAudioConfig* customConfig) override;
    void RemoveAudioConfigEntry(const std::string& soundName) override;
    void RemoveAllConfigs() override;

    AudioHandle PlaySound(const VNAudioConfigEntry* audioConfig, bool additively, int variation) override;
    AudioHandle PlaySound(const std::string& name, bool additively, int variation) override;
    AudioHandle PlaySound(const AudioHandle& handle, bool additively, int variation) override;
    AudioHandle Play3DSound(const VNAudioConfigEntry* audioConfig, QVector3D position, bool additively,
                            int variation) override;
    AudioHandle Play3DSound(const std::string& name, QVector3D position, bool additively, int variation) override;

    // This and the next two act on one active copy; a handle that is no longer active only causes
    // a warning.
    void ResumeSound(const AudioHandle& handle) override { Command(handle, &VNAudioPlayer::Resume); }
    void PauseSound(const AudioHandle& handle) override { Command(handle, &VNAudioPlayer::Pause); }
    void StopSound(const AudioHandle& handle) override { Command(handle, &VNAudioPlayer::Stop); }
    void ResumeAllSounds(const std::string& name) override;
    void PauseAllSounds(const std::string& name) override;
    void StopAllSounds(const std::string& name) override;
    // Paused copies count as well, since they stay in the list until they stop.
    bool IsSoundPlaying(const std::string& key) const override { return !ActiveHandles(key).empty(); }

    void SetMixerFloat(const std::string& key, float value) override;
    void TransitionToSnapshot(const std::string& snapshotName, float time) override;
    void Prewarm(int amount) override;

private:
    using PlayerCommand = void (VNAudioPlayer::*)();

    /// A copy that is playing or paused.
    struct ActiveSound {
        AudioHandle handle;
        // Turns null by itself if the player is destroyed, which Command checks before each call.
        QPointer<VNAudioPlayer> player;
    };

    void LoadMixer(const std::vector<Json>& resources);
    void LoadSounds(const std::vector<Json>& resources);

    // An empty position means a sound without a place in space. Logs an error and returns an
    // invalid handle for an unknown name.
    AudioHandle PlayByName(const std::string& name, bool additively, int variation, std::optional<QVector3D> position);
    AudioHandle Play(const VNAudioConfigEntry* entry, bool additively, int variation,
                     std::optional<QVector3D> position);
    // Counts active copies by the entry's sound name, so entries that share a name share the
    // limit.
    bool CanPlaySound(const VNAudioConfigEntry& entry, bool additively) const;
    AudioHandle CreateAndPlaySound(const VNAudioConfigEntry& entry, int variation, std::optional<QVector3D> position);
    /// Null, after an error line, when there is no such clip.
    std::shared_ptr<const AudioClip> ChooseClip(const VNAudioConfigEntry& entry, int variation);

    VNAudioPlayer& GetAudioPlayer();
    VNAudioPlayer& CreateAudioPlayer(bool store);

    /// In the order in which they started.
    std::vector<AudioHandle> ActiveHandles(const std::string& name) const;
    void Command(const AudioHandle& handle, PlayerCommand command);
    void CommandAll(const std::vector<AudioHandle>& handles, PlayerCommand command);
    void DeactivateHandle(const VNAudioHandle* handle);

    VNObjectPool audioSources{"VNAudio"};
    // Shared with each source that plays, so a changed parameter also reaches sounds already
    // running.
    std::shared_ptr<AudioMixer> mixer;
    std::map<std::string, std::map<std::string, float>> snapshots;
    // By sound name. Play calls that pass an entry directly do not need it to be listed here.
    std::map<std::string, VNAudioConfigEntry> config;
    /// By path, each loaded on its first play.
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    // Appended at each start, which gives the oldest-first order; an entry leaves when its
    // handle's OnStop is raised.
    std::vector<ActiveSound> activeSounds;
    /// When each sound last started, in game time.
    std::map<std::string, double> activeCooldowns;
    bool initialized = false;
};

} // namespace VNCore
