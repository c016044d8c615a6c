/*
 * Puts the sample ad on the screen and waits for the viewer to close it. Open builds the screen
 * from its template, connects the link and hands over to Play, whose result tells whether the
 * countdown had run out by then.
 */
#include "platform/ads/standin/SampleAdScreen.h"

#include "engine/app/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Resources.h"

#include <QQuickWindow>

namespace Platform {

Task<bool> SampleAdScreen::Open(const std::string& network, float seconds, std::function<void()> clicked)
{
    const QVariantMap looks{{"network", QString::fromStdString(network)},
                            {"language", QString::fromStdString(Device::SystemLanguage())},
                            {"seconds", seconds}};
    auto* screen = Instantiate<SampleAdScreen>(Resources::LoadTemplate("SampleAd"), {}, looks);
    screen->Object().KeepAcrossLoads();
    screen->adLinkButton->OnClick.Add(screen, std::move(clicked));
    Application::Current().Window().installEventFilter(screen);
    return screen->Play(seconds);
}

// Returning true stops the event, so no key press at all reaches the window while the screen
// exists.
bool SampleAdScreen::eventFilter(QObject*, QEvent* event)
{
    // The back key would close the screen that waits for the reward.
    return event->type() == QEvent::KeyPress;
}

Task<bool> SampleAdScreen::Play(float seconds)
{
    adCloseButton->OnClick.Add(this, [this] { isCloseRequested = true; });

    float remaining = seconds;
    while (!isCloseRequested) {
        Object().SetProperty("remaining", remaining);
        co_await NextFrame();
        // Unscaled time keeps the countdown running while the game is paused. Closing a 5 second
        // ad with 1.8 left yields false.
        remaining = std::max(0.0f, remaining - Time::UnscaledDelta());
    }
    Object().Destroy();
    co_return remaining <= 0;
}

} // namespace Platform
