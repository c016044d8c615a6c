/*
 * Reports the size and safe area of the current Stage, read anew at each call.
 */
#include "engine/device/Screen.h"

#include "engine/app/Stage.h"
#include "engine/device/Settings.h"

#include <array>

namespace Engine {

float Screen::Width()
{
    return float(Stage::Current().width());
}

float Screen::Height()
{
    return float(Stage::Current().height());
}

QRectF Screen::SafeArea()
{
    const auto [left, top, right, bottom] = Settings::Get("device.safeAreaInsets", std::array<double, 4>{});
    // The right and bottom insets are negated to move those edges inwards: insets of 0, 40, 0, 20
    // on 540 x 960 leave a height of 900 from y = 40.
    return Stage::Current().boundingRect().adjusted(left, top, -right, -bottom);
}

} // namespace Engine
