#pragma once

#include "engine/widgets/Label.h"
#include "framework/VNCore.h"

namespace VNCore {

/// Shows the build's version on its label, whose parent it keeps across scene loads.
class BuildInfoUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool verboseMode MEMBER verboseMode)
    /// Seconds after which the text is set once more, by when remote values may have arrived.
    Q_PROPERTY(float verboseTimeout MEMBER verboseTimeout)

public:
    /// Empty while there is no remote configuration.
    static std::string GetVersionText();

    void SetVerboseMode(bool verbose);
    void TimeOutVerbose() { SetVerboseMode(false); }

private:
    void Awake() override;

    bool verboseMode = true;
    float verboseTimeout = 5;
};

} // namespace VNCore
