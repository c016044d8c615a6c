#pragma once

#include "engine/widgets/Button.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Opens the news and wears a badge until they are read; without news it hides its object.
class NewsButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* button MEMBER button REQUIRED)
    Q_PROPERTY(QObject* unreadNewsBadge MEMBER unreadNewsBadge REQUIRED)

private:
    void OnEnable() override;
    void OnDisable() override { button->OnClick.Remove(this); }

    void OpenNews();

    QPointer<Button> button;
    SceneObject unreadNewsBadge;
};

} // namespace Zarvex
