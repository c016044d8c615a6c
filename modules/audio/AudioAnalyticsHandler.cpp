/*
 * Builds the "sound_state" user property from the device's audio and the player's switches each
 * time a session starts. The constructor subscribes to the session module, and from then on that
 * module's event drives the reports.
 */
#include "modules/audio/AudioAnalyticsHandler.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

/// By whether music is on, then by whether effects are.
constexpr const char* MUSIC_SFX_STATES[2][2]{{"musicsfx_off", "music_off"}, {"sfx_off", "musicsfx_on"}};

AudioAnalyticsHandler::AudioAnalyticsHandler(const std::shared_ptr<ISession>& sessionManager,
                                             std::shared_ptr<IPlayerAudioConfigProvider> playerConfig,
                                             std::shared_ptr<INativeAudio> nativeAudio,
                                             std::shared_ptr<IUserPropertyManager> userProperties)
    : playerAudioConfigProvider(Extensions::ThrowIfNull(std::move(playerConfig), "playerAudioConfigProvider")),
      nativeAudioHandler(Extensions::ThrowIfNull(std::move(nativeAudio), "nativeAudioHandler")),
      userPropertyManager(Extensions::ThrowIfNull(std::move(userProperties), "userPropertyManager"))
{
    // Subscribes last, when the members the callback reads are set and checked. A session started
    // before this point goes unreported.
    Extensions::ThrowIfNull(sessionManager, "sessionManager")
        ->SessionStart.Add(this, &AudioAnalyticsHandler::ReportSoundState);
}

void AudioAnalyticsHandler::ReportSoundState() const
{
    // The fraction is cut off, so a volume of 0.999 gives 99.
    const int volume = int(nativeAudioHandler->GetVolume() * 100);
    // The switches index the table as 0 or 1: music on with effects off picks row 1, column 0,
    // which is "sfx_off".
    const char* switches =
        MUSIC_SFX_STATES[playerAudioConfigProvider->IsMusicEnabled()][playerAudioConfigProvider->IsSoundFXEnabled()];
    const char* output = nativeAudioHandler->IsUsingEarphones() ? "earphones" : "speaker";
    const char* origin = nativeAudioHandler->HasBackGroundSoundPlaying() ? "back" : "app";
    // Half volume, music off, effects on, earphones and another app's sound give
    // "50-music_off-earphones-back".
    userPropertyManager->SetUserProperty("sound_state", fmt::format("{}-{}-{}-{}", volume, switches, output, origin));
}

std::shared_ptr<AudioAnalyticsHandler>
AudioAnalyticsHandlerFactory::Create(const std::shared_ptr<ISession>& sessionManager,
                                     std::shared_ptr<IPlayerAudioConfigProvider> playerConfig,
                                     std::shared_ptr<IUserPropertyManager> userProperties)
{
    // When the device's audio cannot be created the factory supplies a dummy, and reports then
    // read volume 0, "speaker" and "app".
    return std::make_shared<AudioAnalyticsHandler>(sessionManager, std::move(playerConfig),
                                                   NativeAudioFactory::CreateNativeAudio(), std::move(userProperties));
}

} // namespace VNCore
