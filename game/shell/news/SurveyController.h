#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Shows the chosen survey in the web view below its object, and ends the scene with it.
class SurveyController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* loadingOverlay MEMBER loadingOverlay REQUIRED)

private:
    void Start() override;

    SceneObject loadingOverlay;
};

} // namespace Zarvex
