#pragma once

#include "framework/VNCore.h"
#include "framework/app/IVNAppComponent.h"

namespace VNCore {

/// The engine's notifications, for code that is neither a module nor a behaviour.
struct IKestrelEventProxy {
    /// True when paused; raised after the modules have heard.
    Event<bool> PauseEvent;
    /// Raised on quitting, before the modules shut down.
    Event<> ShutdownEvent;
    Event<> UpdateEvent;
};

/// Drives the modules: in the order of registration when the app starts or returns, and in reverse when it leaves.
class VNAppLifecycleManager : public Engine::Behaviour {
    Q_OBJECT

public:
    explicit VNAppLifecycleManager(std::shared_ptr<IKestrelEventProxy> proxy) : events(std::move(proxy)) {}

    void RegisterModule(std::shared_ptr<IVNAppComponent> module);
    /// One at a time, each once the one before is ready.
    Task<> InitializeModules();
    void ShutdownModules();
    void ForcePersist();
    /// In the order of registration.
    const std::vector<std::shared_ptr<IVNAppComponent>>& RegisteredModules() const { return modules; }

    /// From 0 to 1.
    Event<float> ModuleProgressEvent;

private:
    using Notification = void (IVNAppComponent::*)();

    void Update() override { events->UpdateEvent.Raise(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void NotifyInOrder(Notification notification) const;
    void NotifyInReverse(Notification notification) const;

    std::shared_ptr<IKestrelEventProxy> events;
    std::vector<std::shared_ptr<IVNAppComponent>> modules;
};

} // namespace VNCore
