#pragma once

#include "framework/VNCore.h"

namespace VNCore {

/// Starts the attribution SDK. The game places one in a scene that loads early.
class AppTracker : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDebug MEMBER isDebug)

private:
    void Start() override;

    bool isDebug = false;
};

} // namespace VNCore
