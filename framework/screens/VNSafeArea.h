#pragma once

#include "framework/VNCore.h"

#include <QMargins>

namespace VNCore {

/// Tells VNApp, late in the frame, when the screen's size or safe area has changed.
class VNScreenResizeWatcher : public Engine::Behaviour {
    Q_OBJECT

public:
    /// Makes the next check report, as the first one does.
    bool ForceScreenResize = true;

private:
    void LateUpdate() override;

    QSizeF currentScreenSize;
    QRectF currentSafeArea;
};

/// Fits its item, a child of a Scene or Group without anchors of its own, to the part of the screen clear of notches.
class VNSafeArea : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static QMargins GetSafeAreaOffsets();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Canvas(); }

    /// Throws unless the parent is a canvas.
    QQuickItem& Canvas() const;
    void UpdateDimensions();
};

} // namespace VNCore
