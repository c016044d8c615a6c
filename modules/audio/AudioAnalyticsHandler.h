/*
 * Declares a component that is driven by the session's start event rather than by calls from
 * outside. It holds its three sources and sinks as shared pointers, but keeps no pointer of its
 * own to the session module.
 */
#pragma once

#include "framework/app/IVNAppComponent.h"
#include "framework/app/VNArguments.h"
#include "modules/analytics/IAnalytics.h"
#include "modules/appevents/ISession.h"
#include "modules/audio/NativeAudio.h"

namespace VNCore {

/// Reports at the start of every session how the player hears the game, such as "80-musicsfx_on-speaker-app".
class AudioAnalyticsHandler : public IVNAppComponent, public Owner {
public:
    // Throws when an argument is null. It should run before the session module is initialized, or
    // the first session is missed.
    AudioAnalyticsHandler(const std::shared_ptr<ISession>& sessionManager,
                          std::shared_ptr<IPlayerAudioConfigProvider> playerConfig,
                          std::shared_ptr<INativeAudio> nativeAudio,
                          std::shared_ptr<IUserPropertyManager> userProperties);

private:
    // Reads the current values on each call, so a change during a session shows up in the next
    // report.
    void ReportSoundState() const;

    std::shared_ptr<IPlayerAudioConfigProvider> playerAudioConfigProvider;
    std::shared_ptr<INativeAudio> nativeAudioHandler;
    std::shared_ptr<IUserPropertyManager> userPropertyManager;
};

namespace AudioAnalyticsHandlerFactory {
std::shared_ptr<AudioAnalyticsHandler> Create(const std::shared_ptr<ISession>& sessionManager,
                                              std::shared_ptr<IPlayerAudioConfigProvider> playerConfig,
                                              std::shared_ptr<IUserPropertyManager> userProperties);
}

} // namespace VNCore
