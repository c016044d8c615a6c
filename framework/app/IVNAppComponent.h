#pragma once

namespace VNCore {

/// A library module as its lifecycle sees it. A module overrides what it cares about.
///
/// After a restored save the same module is shut down and initialised again. Pause, focus and quit can reach it
/// before it is initialised.
class IVNAppComponent {
public:
    virtual ~IVNAppComponent() = default;

    /// May start asynchronous work and return at once.
    virtual void Initialize() {}
    virtual void Shutdown() {}
    virtual void NotifyAppPause() {}
    virtual void NotifyAppResume() {}
    virtual void NotifyGotFocus() {}
    virtual void NotifyLostFocus() {}
    /// Writes pending state to storage now.
    virtual void ForcePersist() {}
    /// Start-up waits for this before it turns to the next module.
    virtual bool Initialized() const { return true; }
};

} // namespace VNCore
