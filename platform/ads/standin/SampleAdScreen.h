#pragma once

#include "engine/widgets/Button.h"
#include "platform/Sdk.h"

#include <functional>
#include <string>

namespace Platform {

/// The sample ad: covers the game, counts down, and stays until the viewer closes it.
class SampleAdScreen : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* adCloseButton MEMBER adCloseButton REQUIRED)
    Q_PROPERTY(Engine::Button* adLinkButton MEMBER adLinkButton REQUIRED)

public:
    /// Yields whether the ad was watched to its end.
    static Task<bool> Open(const std::string& network, float seconds, std::function<void()> clicked);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    Task<bool> Play(float seconds);

    QPointer<Button> adCloseButton;
    QPointer<Button> adLinkButton;
    bool isCloseRequested = false;
};

} // namespace Platform
