#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Makes its object invisible, though still active, unless the remote switch for item qualities is on.
class QualityFeatureToggle : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool IsQualityTestActive();

private:
    void Start() override { Object().SetAlpha(IsQualityTestActive() ? 1 : 0); }
};

} // namespace Zarvex
