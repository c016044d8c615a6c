#pragma once

#include "engine/device/Image.h"
#include "framework/VNCore.h"

#include <QColor>

namespace VNCore {

/// Makes the toggle that carries it look like a button that stays pressed while it is on.
class VNToggleButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool defaulValue MEMBER defaulValue)
    /// Only ColorTint and SpriteSwap are implemented.
    Q_PROPERTY(Transition transition MEMBER transition)
    /// A Picture for SpriteSwap, and anything with a `color` for ColorTint.
    Q_PROPERTY(QObject* targetGraphic MEMBER targetGraphic REQUIRED)
    /// A resource's path.
    Q_PROPERTY(QString pressedSprite MEMBER pressedSprite)
    Q_PROPERTY(QColor normalColor MEMBER normalColor)
    Q_PROPERTY(QColor pressedColor MEMBER pressedColor)

public:
    enum Transition { None, ColorTint, SpriteSwap, Animation };
    Q_ENUM(Transition)

private:
    void Start() override;
    void ApplyLook(bool isOn);

    bool defaulValue = false;
    Transition transition = ColorTint;
    SceneObject targetGraphic;
    QString pressedSprite;
    QColor normalColor = Qt::white;
    QColor pressedColor = Qt::lightGray;
    Image normalSprite;
};

} // namespace VNCore
