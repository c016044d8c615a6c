/*
 * Compares the screen with its last reported state late in each frame and refits items when it has
 * changed. VNScreenResizeWatcher reports through VNAppCore, and VNSafeArea listens there while it
 * is enabled.
 */
#include "framework/screens/VNSafeArea.h"

#include "engine/device/Screen.h"
#include "engine/objects/Group.h"
#include "framework/app/VNAppCore.h"
#include "framework/utilities/Errors.h"

namespace VNCore {

void VNScreenResizeWatcher::LateUpdate()
{
    const QSizeF size(Screen::Width(), Screen::Height());
    const QSizeF change = size - currentScreenSize;
    // Changes below 1 are ignored but not forgotten, because the stored size moves only with a
    // report: three steps of 0.4 add up to 1.2 and are reported.
    const bool hasSizeChanged = std::abs(change.width()) >= 1 || std::abs(change.height()) >= 1;
    if (!hasSizeChanged && Screen::SafeArea() == currentSafeArea && !ForceScreenResize)
        return;

    // Cleared before the report, so that a listener can ask for another one.
    ForceScreenResize = false;
    currentScreenSize = size;
    currentSafeArea = Screen::SafeArea();
    VNAppCore::OnScreenSizeChanged();
}

QMargins VNSafeArea::GetSafeAreaOffsets()
{
    const QRectF area = Screen::SafeArea();
    const int left = int(area.left());
    const int bottom = int(Screen::Height() - area.bottom());
    // On a screen of 540 by 1080 with an area of 530 by 1020 at (10, 40), the bottom is 1080 -
    // 1060 = 20, the top 1080 - 1020 - 20 = 40 and the right 540 - 530 - 10 = 0.
    return {left, int(Screen::Height() - area.height() - bottom), int(Screen::Width() - area.width() - left), bottom};
}

void VNSafeArea::OnEnable()
{
    // Fitted at once too, so that what lies inside is laid out before anything measures it.
    UpdateDimensions();
    VNAppCore::ScreenSizeChangedEvent().Add(this, &VNSafeArea::UpdateDimensions);
    VNAppCore::ForceScreenResizeEvent();
}

void VNSafeArea::OnDisable()
{
    VNAppCore::ScreenSizeChangedEvent().Remove(this);
}

QQuickItem& VNSafeArea::Canvas() const
{
    const SceneObject parent = Object().Parent();
    if (!parent)
        throw ArgumentException("Parent transform is null");
    if (!qobject_cast<Group*>(parent.Item()))
        throw ArgumentException("Must have Parent Canvas");
    return *parent.Item();
}

void VNSafeArea::UpdateDimensions()
{
    // Converts screen units to the parent's: a canvas 1080 wide on a screen 540 wide doubles an
    // inset of 10 to 20.
    const auto toCanvas =
        QTransform::fromScale(Canvas().width() / Screen::Width(), Canvas().height() / Screen::Height());
    const QRectF area = toCanvas.mapRect(Screen::SafeArea());
    Object().Item()->setPosition(area.topLeft());
    Object().Item()->setSize(area.size());
}

} // namespace VNCore
