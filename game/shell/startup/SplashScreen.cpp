/*
 * Moves the progress bar towards each reported value with a short tween.
 */
#include "game/shell/startup/SplashScreen.h"

#include "modules/VNApp.h"

namespace Zarvex {

constexpr float GlideSeconds = 0.1f;

void SplashScreen::Show()
{
    VNApp::InitializationProgressEvent().Add(this, &SplashScreen::ShowProgress);
}

void SplashScreen::ShowProgress(float progress)
{
    // Ends the former glide, so that two tweens never pull at the bar. The new one starts where
    // the bar stands: a report of 0.9 at 0.15 glides from 0.15.
    glide.Kill();
    glide = Tween::Value(this, progressBar->Value(), progress, GlideSeconds, [this](double value) {
                progressBar->SetValue(float(value));
            }).Play();
}

} // namespace Zarvex
