#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/Slider.h"
#include "framework/screens/VNLoadingScreenManager.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Shows how far the start-up has come.
class SplashScreen : public VNCore::LoadingScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Slider* progressBar MEMBER progressBar REQUIRED)

    void Show() override;
    /// From 0 to 1; the bar glides there.
    void ShowProgress(float progress);

    QPointer<Slider> progressBar;
    Tween glide;
};

} // namespace Zarvex
