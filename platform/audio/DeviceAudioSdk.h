#pragma once

#include "platform/Sdk.h"

namespace Platform {

/// What the device knows of its sound output.
class DeviceAudio {
public:
    virtual ~DeviceAudio() = default;

    virtual bool IsUsingEarphones() const = 0;
    /// From 0 to 1.
    virtual double GetVolume() const = 0;
    /// Sound from outside the app.
    virtual bool HasBackGroundSoundPlaying() const = 0;
};

/// The device's native audio plug-in.
class DeviceAudioSdk {
public:
    virtual ~DeviceAudioSdk() = default;

    /// May throw.
    virtual std::unique_ptr<DeviceAudio> CreateAudio() = 0;
};

} // namespace Platform
