/*
 * Turns a std::exception from the device audio SDK into a logged error and a dummy object, so the
 * caller can carry on.
 */
#include "modules/audio/NativeAudio.h"

#include "framework/logging/VNDebug.h"

namespace VNCore {

std::shared_ptr<INativeAudio> NativeAudioFactory::CreateNativeAudio()
{
    try {
        return Platform::Sdk<Platform::DeviceAudioSdk>().CreateAudio();
    } catch (const std::exception& error) {
        VNDebug::LogError(error.what(), "AndroidAudio");
        return std::make_shared<DummyNativeAudio>();
    }
}

} // namespace VNCore
