#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/Slider.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Shows how far the start-up has come.
class SplashScreen : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Slider* progressBar MEMBER progressBar REQUIRED)

public:
    /// From 0 to 1; the bar glides there.
    void ShowProgress(float progress);

private:
    QPointer<Slider> progressBar;
    Tween glide;
};

} // namespace Zarvex
