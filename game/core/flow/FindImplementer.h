#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// The first active behaviour that implements an interface, or null. This is how a lower folder reaches an upper one.
template <class Interface>
Interface* FindImplementer()
{
    for (const QPointer<Behaviour>& behaviour : FindAll<Behaviour>()) {
        if (auto* implementer = dynamic_cast<Interface*>(behaviour.data()))
            return implementer;
    }
    return nullptr;
}

} // namespace Zarvex
