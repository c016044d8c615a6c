/*
 * Stands in for the device's audio plug-in with values from the settings. They are read at each
 * question, so a change shows in objects already created.
 */
#pragma once

#include "engine/device/Settings.h"
#include "platform/audio/DeviceAudioSdk.h"

namespace Platform {

/// Answers from the settings under "device.audio".
class LocalDeviceAudio : public DeviceAudioSdk {
public:
    std::unique_ptr<DeviceAudio> CreateAudio() override { return std::make_unique<FromSettings>(); }

private:
    // Without settings it reports no earphones, volume 0 and no other sound.
    class FromSettings : public DeviceAudio {
        bool IsUsingEarphones() const override { return Settings::Get("device.audio.earphones", false); }
        double GetVolume() const override { return Settings::Get("device.audio.volume", 0.0); }
        bool HasBackGroundSoundPlaying() const override { return Settings::Get("device.audio.backgroundSound", false); }
    };
};

} // namespace Platform
