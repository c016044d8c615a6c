#include "game/shell/startup/SplashScreen.h"

namespace Zarvex {

constexpr float GlideSeconds = 0.2f;

void SplashScreen::ShowProgress(float progress)
{
    glide.Kill();
    glide = Tween::Value(this, progressBar->Value(), progress, GlideSeconds, [this](double value) {
                progressBar->SetValue(float(value));
            }).Play();
}

} // namespace Zarvex
