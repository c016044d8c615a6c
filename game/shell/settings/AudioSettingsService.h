#pragma once

namespace Zarvex {

/// The stored switch for all of the game's sound, which is on until the player turns it off.
class IAudioSettingsService {
public:
    virtual ~IAudioSettingsService() = default;

    /// Applies the stored switch.
    virtual void Init() = 0;
    /// Yields the new state.
    virtual bool ToggleAudio() = 0;
    virtual bool GetAudioState() const = 0;
};

/// Keeps the switch in the preferences and applies it to the mixer.
class AudioSettingsService final : public IAudioSettingsService {
public:
    static constexpr auto MUSIC_TOGGLE = "musicToggle";

    void Init() override { SetMuteState(GetAudioState()); }
    bool ToggleAudio() override;
    bool GetAudioState() const override;

    /// True turns the sound on.
    void SetMuteState(bool musicToggle);
};

} // namespace Zarvex
