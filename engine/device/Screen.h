#pragma once

#include <QRectF>

/// The screen in logical units from its top left corner. It is at least 540 x 960 and grows along one side.
namespace Engine::Screen {

float Width();
float Height();
/// The part that is clear of notches, which the setting "device.safeAreaInsets" gives: left, top, right, bottom.
QRectF SafeArea();

} // namespace Engine::Screen
