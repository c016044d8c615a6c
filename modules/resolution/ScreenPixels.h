#pragma once

#include "engine/app/Stage.h"
#include "engine/device/Screen.h"

/// The screen in the device's own pixels, where Engine::Screen counts logical units.
namespace VNCore::ScreenPixels {

inline int Height()
{
    return qRound(Engine::Screen::Height() * Engine::Display().PixelRatio());
}

inline float Aspect()
{
    return Engine::Screen::Width() / Engine::Screen::Height();
}

} // namespace VNCore::ScreenPixels
