#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Makes its button open the survey of the player's rank, or hides it when there is none.
class SurveyButtonUi : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override { Init(); }

    Task<> Init();
};

} // namespace Zarvex
