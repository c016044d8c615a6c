#pragma once

#include "platform/audio/DeviceAudioSdk.h"

namespace VNCore {

using INativeAudio = Platform::DeviceAudio;

/// The answers of a device that cannot be asked.
class DummyNativeAudio : public INativeAudio {
public:
    bool IsUsingEarphones() const override { return false; }
    double GetVolume() const override { return 0; }
    bool HasBackGroundSoundPlaying() const override { return false; }
};

namespace NativeAudioFactory {
/// The plug-in's answers; when it cannot be created, that is logged and the dummy answers.
std::shared_ptr<INativeAudio> CreateNativeAudio();
} // namespace NativeAudioFactory
} // namespace VNCore
