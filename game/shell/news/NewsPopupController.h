#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Shows the news in the web view below its object, and ends the scene with it.
class NewsPopupController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
};

} // namespace Zarvex
