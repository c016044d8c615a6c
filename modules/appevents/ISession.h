#pragma once

#include "framework/VNCore.h"

namespace VNCore {

/// Tells when a session starts: at start-up, and on a return after a long absence.
class ISession {
public:
    virtual ~ISession() = default;

    /// Raised with the module that started the session.
    Event<ISession&> SessionStart;
};

} // namespace VNCore
