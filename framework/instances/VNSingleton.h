#pragma once

#include "engine/core/RunState.h"
#include "framework/instances/VNInstanceManager.h"
#include "framework/text/Format.h"

namespace VNCore {

/// Second base of a behaviour that exists once, outlives scene loads and ends with VNAppCore::Shutdown.
///
///     class Jukebox : public Engine::Behaviour, public VNSingleton<Jukebox> {
///         void Awake() override { BecomeInstance(); }
template <class T>
class VNSingleton {
public:
    /// Created on first use.
    static T* Instance()
    {
        if (!Exists())
            Init();
        return Current();
    }

    static bool Exists() { return !Current().isNull(); }

    static void Init()
    {
        if (Exists())
            throw std::logic_error("A singleton must be initialized only once");
        SceneObject::Create(ShortTypeName(typeid(T))).template Add<T>()->BecomeInstance();
    }

protected:
    /// False for a duplicate, which is destroyed with its whole object and never starts.
    bool BecomeInstance()
    {
        T* self = static_cast<T*>(this);
        if (!Exists()) {
            Current() = self;
            VNInstanceManager::Instance()->DontDestroyOnLoad(self);
        } else if (Current() != self) {
            self->Object().SetActive(false);
            self->Object().Destroy();
        }
        return Current() == self;
    }

private:
    struct Slot {
        QPointer<T> instance;
    };

    static QPointer<T>& Current() { return RunState<Slot>().instance; }
};

} // namespace VNCore
