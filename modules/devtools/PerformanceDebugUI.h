#pragma once

#include "engine/widgets/Label.h"
#include "framework/VNCore.h"

namespace VNCore {

/// Shows the frame rate and the memory in use.
class PerformanceDebugUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* fpsText MEMBER FpsText REQUIRED)
    Q_PROPERTY(Engine::Label* memoryText MEMBER MemoryText REQUIRED)
    /// Of the memory text.
    Q_PROPERTY(float refreshRateInSeconds MEMBER RefreshRateInSeconds)
    /// The weight of the latest frame in the average.
    Q_PROPERTY(float smoothFactor MEMBER SmoothFactor)

    void Start() override;
    void Update() override;
    void ShowFrameRate();
    void ShowMemory();

    QPointer<Label> FpsText;
    QPointer<Label> MemoryText;
    float RefreshRateInSeconds = 2;
    float SmoothFactor = 0.1f;
    float frameTime = 0;
    float sinceRefresh = 0;
};

} // namespace VNCore
