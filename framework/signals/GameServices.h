#pragma once

#include "engine/core/RunState.h"

#include <memory>
#include <type_traits>

namespace ServiceLocator {

/// Finds the game's services by the type that they were registered under.
class GameServices {
public:
    /// Replaces any earlier service of T.
    template <class T>
    static void RegisterService(std::type_identity_t<std::shared_ptr<T>> service)
    {
        Engine::RunState<Slot<T>>().service = std::move(service);
    }

    /// Null when there is none.
    template <class T>
    static std::shared_ptr<T> GetService()
    {
        return Engine::RunState<Slot<T>>().service;
    }

private:
    template <class T>
    struct Slot {
        std::shared_ptr<T> service;
    };
};

} // namespace ServiceLocator
