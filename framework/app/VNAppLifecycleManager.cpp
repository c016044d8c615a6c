#include "framework/app/VNAppLifecycleManager.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

void VNAppLifecycleManager::RegisterModule(std::shared_ptr<IVNAppComponent> module)
{
    modules.push_back(Extensions::ThrowIfNull(std::move(module), "module"));
}

Task<> VNAppLifecycleManager::InitializeModules()
{
    ModuleProgressEvent.Raise(0);
    const std::size_t count = modules.size();
    for (std::size_t i = 0; i < count; ++i) {
        modules[i]->Initialize();
        do {
            co_await NextFrame();
        } while (!modules[i]->Initialized());

        if (modules.size() != count)
            throw std::logic_error("A module was registered while the modules were being initialised");
        ModuleProgressEvent.Raise(float(i + 1) / float(count));
    }
}

void VNAppLifecycleManager::ShutdownModules()
{
    NotifyInReverse(&IVNAppComponent::Shutdown);
    VNDebug::Log("VN library components have been shutdown");
}

void VNAppLifecycleManager::ForcePersist()
{
    NotifyInOrder(&IVNAppComponent::ForcePersist);
}

void VNAppLifecycleManager::OnApplicationPause(bool paused)
{
    if (paused)
        NotifyInReverse(&IVNAppComponent::NotifyAppPause);
    else
        NotifyInOrder(&IVNAppComponent::NotifyAppResume);
    events->PauseEvent.Raise(paused);
}

void VNAppLifecycleManager::OnApplicationFocus(bool focused)
{
    if (focused)
        NotifyInOrder(&IVNAppComponent::NotifyGotFocus);
    else
        NotifyInReverse(&IVNAppComponent::NotifyLostFocus);
}

void VNAppLifecycleManager::OnApplicationQuit()
{
    events->ShutdownEvent.Raise();
    ShutdownModules();
}

void VNAppLifecycleManager::NotifyInOrder(Notification notification) const
{
    std::ranges::for_each(std::vector(modules), notification);
}

void VNAppLifecycleManager::NotifyInReverse(Notification notification) const
{
    std::ranges::for_each(std::vector(modules.rbegin(), modules.rend()), notification);
}

} // namespace VNCore
